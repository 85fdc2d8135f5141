// TreeGenerator.cpp -- the crown first, then the trunk through it.
#include "worldgen/TreeGenerator.h"

#include "world/BlockSet.h"
#include "world/Map.h"

namespace {
// Crown half-width in cells; the half-height is half of it, since the vertical distance counts double.
constexpr int kCrownRadius = 6;
constexpr int kTrunkHeight = 8;
// Height of the crown's centre above the trunk's foot.
constexpr int kCrownLift = 6;
}  // namespace

TreeGenerator::TreeGenerator(Map& world_map, Block* wood_block, Block* leaves_block)
    : map(&world_map), wood(wood_block), leaves(leaves_block) {}

TreeGenerator::TreeGenerator(Map& world_map) : map(&world_map), wood(nullptr), leaves(nullptr) {
    if (BlockSet* set = map->GetBlockSet()) {
        wood = set->GetBlock("Wood");
        leaves = set->GetBlock("Leaves");
    }
}

void TreeGenerator::GenerateTree(int x, int y, int z) {
    GenerateLeaves(Vector3i(x, y + kCrownLift, z));
    if (!wood) return;
    // Written after the crown, so the trunk replaces the leaves on its axis (and anything else).
    for (int i = 0; i < kTrunkHeight; ++i) map->SetBlock(BlockData(wood), x, y + i, z);
}

void TreeGenerator::GenerateLeaves(Vector3i centre) {
    if (!leaves) return;
    constexpr int r2 = kCrownRadius * kCrownRadius;
    for (int px = centre.x - kCrownRadius; px <= centre.x + kCrownRadius; ++px) {
        for (int py = centre.y - kCrownRadius; py <= centre.y + kCrownRadius; ++py) {
            for (int pz = centre.z - kCrownRadius; pz <= centre.z + kCrownRadius; ++pz) {
                const int dx = centre.x - px, dy = (centre.y - py) * 2, dz = centre.z - pz;
                if (dx * dx + dy * dy + dz * dz <= r2 && map->GetBlock(px, py, pz).IsEmpty()) {
                    map->SetBlock(leaves, px, py, pz);
                }
            }
        }
    }
}
