// GenWorld.cpp -- the test scene's block types and helpers.
#include "tests/worldgen/GenWorld.h"

#include "platform/store/Settings.h"
#include "world/BlockSet.h"
#include "world/Cube.h"
#include "world/Fluid.h"
#include "world/Map.h"

// Builds a scene with one block per name and turns map contents into numbers that tests can
// compare. The constructor makes the blocks in the order of Names(); Code() numbers them by that
// order and Checksum() hashes the codes, so reordering the names changes the checksums of maps
// that use them.
const std::vector<std::string>& GenWorld::Names() {
    static const std::vector<std::string> names{"Water", "Grass", "Dirt", "Sand", "Stone", "Wood", "Leaves"};
    return names;
}

GenWorld::GenWorld() {
    for (const std::string& name : Names()) {
        std::unique_ptr<Block> block;
        if (name == "Water") block = std::make_unique<Fluid>();
        else block = std::make_unique<Cube>();
        block->name = name;
        block->alpha = name == "Water" || name == "Leaves";
        blocks_.push_back(std::move(block));
    }
    set_ = engine_.scene().CreateObject("blocks")->AddComponent<BlockSet>();
    for (auto& block : blocks_) set_->Add(block.get());
}

// Defined here because the header only forward-declares Block, and destroying the unique_ptrs
// needs the full type.
GenWorld::~GenWorld() = default;

Map& GenWorld::AddMap() { return *engine_.scene().CreateObject("map")->AddComponent<Map>(); }

Block* GenWorld::Get(const std::string& name) const { return set_->GetBlock(name); }

int GenWorld::Code(const Block* block) const {
    for (size_t i = 0; i < blocks_.size(); ++i) {
        if (blocks_[i].get() == block) return static_cast<int>(i) + 1;
    }
    // A block that is not one of this world's own also gets 0, the same as an empty cell.
    return 0;
}

void GenWorld::StoreSeeds(float first1, float first2, int perlin3D) {
    Settings::SetFloat("First1", first1);
    Settings::SetFloat("First2", first2);
    Settings::SetInt("Perlin3D", perlin3D);
}

uint32_t GenWorld::Checksum(const Map& map, int x0, int x1, int y1, int z0, int z1) const {
    uint32_t h = 2166136261u;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            for (int y = 0; y <= y1; ++y) {
                h ^= static_cast<uint32_t>(Code(map.GetBlock(x, y, z).block));
                // Unsigned overflow wraps, as the hash needs. Empty cells are multiplied in too,
                // so moving a block up by one cell changes the sequence being hashed.
                h *= 16777619u;
            }
        }
    }
    return h;
}
