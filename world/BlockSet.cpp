// BlockSet.cpp -- the catalogue's lookups by index and by name, and its materials.
#include "world/BlockSet.h"

#include <stdexcept>

#include "world/Atlas.h"
#include "world/Block.h"

// Keeps borrowed block and atlas pointers in lists whose positions serve as identifiers. OnEnable
// writes those positions into the blocks, so it has to run again after Add, Remove or a new atlas
// list before the stored numbers match. A block listed in several sets holds the numbers of the
// set that initialised it last.
void BlockSet::OnEnable() {
    for (size_t i = 0; i < blockSet.size(); ++i)
        if (blockSet[i]) blockSet[i]->Init(*this, static_cast<int32_t>(i));
}

int32_t BlockSet::Add(Block* block) {
    blockSet.push_back(block);
    return GetCount() - 1;
}

void BlockSet::Remove(int32_t index) {
    // Later entries move down by one: after removing index 2, the block at 3 is found at 2.
    if (index >= 0 && index < GetCount()) blockSet.erase(blockSet.begin() + index);
}

Block* BlockSet::GetBlock(int32_t index) const {
    return index >= 0 && index < GetCount() ? blockSet[static_cast<size_t>(index)] : nullptr;
}

Block* BlockSet::GetBlock(std::string_view name) const {
    for (Block* b : blockSet)
        if (b && b->name == name) return b;
    return nullptr;
}

std::vector<Block*> BlockSet::GetBlocks(std::string_view name) const {
    std::vector<Block*> out;
    for (Block* b : blockSet)
        if (b && b->name == name) out.push_back(b);
    return out;
}

std::vector<std::shared_ptr<Material>> BlockSet::GetMaterials(int32_t count) const {
    if (count < 0 || static_cast<size_t>(count) > atlases.size())
        throw std::out_of_range("BlockSet::GetMaterials: more materials asked than there are atlases");
    std::vector<std::shared_ptr<Material>> out(static_cast<size_t>(count));
    // A null atlas leaves a null material in its slot, so material i still belongs to atlasId i.
    for (size_t i = 0; i < out.size(); ++i)
        if (atlases[i]) out[i] = atlases[i]->material;
    return out;
}
