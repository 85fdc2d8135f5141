// GenWorld.h -- a test scene with the terrain and tree block types, maps made on demand, and seeds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestEngine.h"

class Block;
class BlockSet;
class Map;

class GenWorld {
public:
    // Types in this order: "Water" (fluid, alpha), "Grass", "Dirt", "Sand", "Stone", "Wood",
    // "Leaves" (alpha); all but water are cubes.
    static const std::vector<std::string>& Names();

    GenWorld();
    ~GenWorld();

    TestEngine& engine() { return engine_; }
    BlockSet& blockSet() { return *set_; }
    // A new map object in the scene; it finds this world's block set.
    Map& AddMap();
    Block* Get(const std::string& name) const;
    // 0 for an empty cell, else 1 + the type's place in Names().
    int Code(const Block* block) const;

    // Stores the three world seeds in the installed settings store.
    static void StoreSeeds(float first1, float first2, int perlin3D);

    // FNV-1a over Code() of every cell x0..x1, 0..y1, z0..z1 (all inclusive), z outer, y inner.
    uint32_t Checksum(const Map& map, int x0, int x1, int y1, int z0, int z1) const;

private:
    TestEngine engine_;
    std::vector<std::unique_ptr<Block>> blocks_;
    BlockSet* set_ = nullptr;
};
