// TreeGeneratorTest.cpp -- trunk, crown shape, and what a tree may replace.
#include <gtest/gtest.h>

#include <map>

#include "platform/store/ScopedSettings.h"
#include "tests/worldgen/GenWorld.h"
#include "world/BlockSet.h"
#include "world/Map.h"
#include "worldgen/TreeGenerator.h"

namespace {

class TreeGeneratorTest : public ::testing::Test {
protected:
    // Leaves per height in the box around a tree at (0, 60, 0).
    std::map<int, int> LeavesPerHeight(const Map& map) const {
        std::map<int, int> per_y;
        for (int x = -7; x <= 7; ++x) {
            for (int y = 50; y <= 80; ++y) {
                for (int z = -7; z <= 7; ++z) {
                    if (map.GetBlock(x, y, z).block == world_.Get("Leaves")) ++per_y[y];
                }
            }
        }
        return per_y;
    }

    ScopedSettings settings_;
    GenWorld world_;
};

TEST_F(TreeGeneratorTest, MapOnlyConstructorFindsTheFirstWoodAndLeaves) {
    Map& map = world_.AddMap();
    TreeGenerator by_name(map);
    EXPECT_EQ(by_name.map, &map);
    EXPECT_EQ(by_name.wood, world_.Get("Wood"));
    EXPECT_EQ(by_name.leaves, world_.Get("Leaves"));
    TreeGenerator given(map, world_.Get("Stone"), world_.Get("Sand"));
    EXPECT_EQ(given.wood, world_.Get("Stone"));
    EXPECT_EQ(given.leaves, world_.Get("Sand"));
}

// The crown is every cell with dx^2 + (2 dy)^2 + dz^2 <= 36 around (0, 66, 0): 455 cells, 13 wide
// and 7 high (y 63..69); per height 1, 69, 101, 113, 101, 69, 1.
TEST_F(TreeGeneratorTest, CrownIsAnEllipsoidThirteenWideAndSevenHigh) {
    Map& map = world_.AddMap();
    TreeGenerator tree(map);
    tree.GenerateLeaves(Vector3i(0, 66, 0));
    const std::map<int, int> expected{{63, 1}, {64, 69}, {65, 101}, {66, 113}, {67, 101}, {68, 69}, {69, 1}};
    EXPECT_EQ(LeavesPerHeight(map), expected);
    EXPECT_EQ(map.GetBlock(6, 66, 0).block, world_.Get("Leaves"));
    EXPECT_EQ(map.GetBlock(-6, 66, 0).block, world_.Get("Leaves"));
    EXPECT_EQ(map.GetBlock(0, 66, 6).block, world_.Get("Leaves"));
    EXPECT_EQ(map.GetBlock(5, 66, 5).block, nullptr) << "50 > 36: outside the crown";
}

// The trunk comes after the crown: wood at 60..67 replaces the axis leaves at 63..67, so on the
// axis leaves remain only at 68 and 69 (455 - 5 = 450 leaves in all).
TEST_F(TreeGeneratorTest, TreeAtSixtyHasEightWoodCellsAndItsCrownAbove) {
    Map& map = world_.AddMap();
    TreeGenerator tree(map);
    tree.Generate(0, 60, 0);
    for (int y = 55; y <= 75; ++y) {
        const Block* expected = nullptr;
        if (y >= 60 && y <= 67) expected = world_.Get("Wood");
        else if (y == 68 || y == 69) expected = world_.Get("Leaves");
        EXPECT_EQ(map.GetBlock(0, y, 0).block, expected) << y;
    }
    EXPECT_EQ(map.GetBlock(0, 62, 0).direction, BlockDirection::Z_PLUS);
    const std::map<int, int> expected{{64, 68}, {65, 100}, {66, 112}, {67, 100}, {68, 69}, {69, 1}};
    EXPECT_EQ(LeavesPerHeight(map), expected);
}

// Leaves never replace a block; the trunk replaces whatever stands on its axis.
TEST_F(TreeGeneratorTest, CrownKeepsExistingBlocksAndTrunkReplacesThem) {
    Map& map = world_.AddMap();
    Block* stone = world_.Get("Stone");
    map.SetBlock(stone, 3, 66, 0);    // inside the crown
    map.SetBlock(stone, 0, 61, 0);    // on the trunk
    map.SetBlock(stone, 0, 69, 0);    // crown top on the axis
    TreeGenerator tree(map);
    tree.GenerateTree(0, 60, 0);
    EXPECT_EQ(map.GetBlock(3, 66, 0).block, stone);
    EXPECT_EQ(map.GetBlock(0, 61, 0).block, world_.Get("Wood"));
    EXPECT_EQ(map.GetBlock(0, 69, 0).block, stone);
    EXPECT_EQ(map.GetBlock(2, 66, 0).block, world_.Get("Leaves"));
}

TEST_F(TreeGeneratorTest, MissingTypesWriteNothing) {
    world_.blockSet().Remove(6);   // "Leaves"
    Map& map = world_.AddMap();
    TreeGenerator tree(map);
    ASSERT_EQ(tree.leaves, nullptr);
    tree.GenerateTree(0, 60, 0);
    EXPECT_EQ(map.GetBlock(0, 64, 0).block, world_.Get("Wood"));
    EXPECT_EQ(map.GetBlock(1, 66, 0).block, nullptr);
    // Neither type: not even a chunk is made.
    TreeGenerator none(map, nullptr, nullptr);
    none.GenerateTree(100, 10, 100);
    EXPECT_EQ(map.GetChunk(Vector3i(6, 0, 6)), nullptr);
}

}  // namespace
