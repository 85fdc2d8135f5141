// BlockSet.h -- the scene's block catalogue: every block type in a fixed order and every atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

class Atlas;
class Block;
class Material;

// Refers to the block and atlas assets without owning them.
class BlockSet : public Component {
public:
    std::vector<Atlas*> atlases;
    std::vector<Block*> blockSet;

    // Initialises every block with its index, in list order.
    void OnEnable() override;

    void SetAtlases(std::vector<Atlas*> a) { atlases = std::move(a); }
    const std::vector<Atlas*>& GetAtlases() const { return atlases; }

    // Appends; returns the new block's index.
    int32_t Add(Block* block);
    // Removes the entry when 0 <= index < count; otherwise does nothing.
    void Remove(int32_t index);
    // Null when the index is outside 0..count - 1.
    Block* GetBlock(int32_t index) const;
    // The first block whose name equals `name` exactly (case-sensitive), or null.
    Block* GetBlock(std::string_view name) const;
    Block* GetBlock(const char* name) const { return GetBlock(std::string_view(name)); }
    // Every block with that name, in list order.
    std::vector<Block*> GetBlocks(std::string_view name) const;
    const std::vector<Block*>& GetBlocks() const { return blockSet; }
    int32_t GetCount() const { return static_cast<int32_t>(blockSet.size()); }
    // The materials of atlases 0..count - 1; `count` above the number of atlases is an error
    // (std::out_of_range).
    std::vector<std::shared_ptr<Material>> GetMaterials(int32_t count) const;
};
