// BlockCatalogue.h -- the block types and atlases read from the catalogue file, with their images.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/Atlas.h"
#include "world/Block.h"

class BlockSet;

// Owns the block and atlas assets that a BlockSet refers to, so it must outlive every map that
// stores its blocks. Atlas images are painted at load time, one 16 x 16 tile per catalogue tile,
// each in a cell of its own framed by a gutter that repeats the tile's edge texels; a tile's
// texture rectangle covers the tile alone. The atlas's grid (width x height) counts cells.
class BlockCatalogue {
public:
    // Pixels along each side of an atlas tile.
    static constexpr int kTilePixels = 16;
    // Texels of the frame on each side of a tile, and the side of a tile's cell with its frame.
    // One texel takes the rounding of a single-sampled window; four also take faces seen almost
    // edge-on under multisampling that a graphics driver forces on.
    static constexpr int kTileGutter = 4;
    static constexpr int kTileCellPixels = kTilePixels + 2 * kTileGutter;

    // Reads and builds the catalogue; any problem throws CatalogueError naming `path` and the
    // entry at fault.
    static std::unique_ptr<BlockCatalogue> Load(const std::string& path);
    // The same from catalogue text; `fileName` is used in messages.
    static std::unique_ptr<BlockCatalogue> Parse(const std::string& text, const std::string& fileName);
    // The game's catalogue file, content/blocks.json.
    static std::string DefaultPath();
    // The game's catalogue, loaded on first use and kept for the life of the process.
    static const BlockCatalogue& Default();

    // Lists every atlas and block in catalogue order in `set` (replacing what it held).
    void FillBlockSet(BlockSet& set) const;

    const std::vector<std::unique_ptr<Atlas>>& GetAtlases() const { return atlases_; }
    const std::vector<std::unique_ptr<Block>>& GetBlocks() const { return blocks_; }

private:
    std::vector<std::unique_ptr<Atlas>> atlases_;
    std::vector<std::unique_ptr<Block>> blocks_;
};
