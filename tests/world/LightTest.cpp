// LightTest.cpp -- block light and sun light: floods, steps, tear-downs and repairs after edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "tests/world/WorldFixture.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/LightComputer.h"
#include "world/LightComputerUtils.h"
#include "world/SunLightComputer.h"

namespace {

// Builds and lights the columns of `columns` around a flat stone ground whose top is y = 9,
// as the world generator does: every column is marked built, then rays, then the flood.
void LightColumns(WorldFixture& w, ColumnMap& columns, int cx0, int cx1, int cz0, int cz1) {
    for (int cx = cx0; cx <= cx1; ++cx)
        for (int cz = cz0; cz <= cz1; ++cz) columns.SetBuilt(cx, cz);
    for (int cx = cx0; cx <= cx1; ++cx)
        for (int cz = cz0; cz <= cz1; ++cz) {
            ChunkSunLightComputer::ComputeRays(*w.map, cx, cz);
            ChunkSunLightComputer::Scatter(*w.map, columns, cx, cz);
        }
}

}  // namespace

TEST(LightMap, NeverLitCellsReadTheMinimum) {
    LightMap m;
    EXPECT_EQ(m.GetLight(3, 4, 5), 1);
    EXPECT_TRUE(m.SetMaxLight(6, Vector3i(3, 4, 5)));
    EXPECT_FALSE(m.SetMaxLight(6, Vector3i(3, 4, 5)));   // not lower than the stored level
    EXPECT_FALSE(m.SetMaxLight(2, Vector3i(3, 4, 5)));
    EXPECT_EQ(m.GetLight(3, 4, 5), 6);
    m.SetLight(0, Vector3i(3, 4, 5));
    EXPECT_EQ(m.GetLight(3, 4, 5), 1);
}

TEST(SunLightMap, DirectSunReadsFullWhateverIsStored) {
    SunLightMap m;
    // No rays chunk for this column yet: no direct sun, nothing stored.
    EXPECT_EQ(m.GetLight(2, 30, 2), 1);
    EXPECT_TRUE(m.IsSunLight(2, 30, 2));   // the plain height test counts a missing column as 0
    m.SetSunHeight(20, 2, 2);
    EXPECT_EQ(m.GetSunHeight(2, 2), 20);
    EXPECT_EQ(m.GetLight(2, 20, 2), 15);
    EXPECT_EQ(m.GetLight(2, 19, 2), 1);
    m.SetLight(4, 2, 25, 2);
    EXPECT_EQ(m.GetLight(2, 25, 2), 15);
    EXPECT_FALSE(m.SetMaxLight(9, 2, 21, 2));   // in direct sun: nothing to raise
    EXPECT_TRUE(m.SetMaxLight(9, 2, 19, 2));
    EXPECT_EQ(m.GetLight(2, 19, 2), 9);
    // Same rays chunk, never computed: height 0, sunlit from y = 0 up.
    EXPECT_EQ(m.GetLight(5, 0, 5), 15);
}

TEST(BlockLight, LampInOpenAirFadesOneLevelPerCell) {
    WorldFixture w;
    const Vector3i lamp(0, 30, 0);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), lamp);
    EXPECT_EQ(w.Glow(0, 30, 0), 15);
    struct Case {
        Vector3i offset;
        int level;
    };
    const Case cases[] = {
        {{1, 0, 0}, 14},   {{-1, 0, 0}, 14},  {{0, -1, 0}, 14},  {{0, 0, 1}, 14},
        {{2, 3, -1}, 9},   {{13, 0, 0}, 2},   {{-13, 0, 0}, 2},  {{0, 13, 0}, 2},
        {{5, -4, 4}, 2},   {{14, 0, 0}, 1},   {{0, 0, -14}, 1},  {{7, 7, 0}, 1},
        {{20, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        const Vector3i p = lamp + c.offset;
        EXPECT_EQ(w.Glow(p.x, p.y, p.z), c.level) << c.offset.ToString();
    }
}

TEST(BlockLight, AlphaBlockCostsTwoLevelsAndOpaqueNeverLights) {
    WorldFixture w;
    // A corridor along +x, walled in stone, with a leaves block one cell from the lamp.
    w.Fill(&w.stone, {-1, 19, -1}, {12, 21, 1});
    w.Fill(nullptr, {0, 20, 0}, {12, 20, 0});
    w.map->SetBlock(&w.leaves, 1, 20, 0);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), Vector3i(0, 20, 0));
    EXPECT_EQ(w.Glow(1, 20, 0), 14);   // light enters the leaves
    EXPECT_EQ(w.Glow(2, 20, 0), 12);   // and leaves them two levels lower
    EXPECT_EQ(w.Glow(3, 20, 0), 11);
    EXPECT_EQ(w.Glow(12, 20, 0), 2);
    EXPECT_EQ(w.Glow(0, 21, 0), 1);    // the stone wall holds no light
    EXPECT_EQ(w.Glow(-1, 20, 0), 1);
}

TEST(BlockLight, DimmerLampAndOverlappingLampsTakeTheBrighter) {
    WorldFixture w;
    w.map->SetBlockAndRecompute(BlockData(&w.dimLamp), Vector3i(0, 30, 0));
    EXPECT_EQ(w.Glow(1, 30, 0), 8);
    EXPECT_EQ(w.Glow(7, 30, 0), 2);
    EXPECT_EQ(w.Glow(8, 30, 0), 1);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), Vector3i(10, 30, 0));
    EXPECT_EQ(w.Glow(1, 30, 0), 8);    // 9 from its own lamp beats 15 - 9 = 6
    EXPECT_EQ(w.Glow(5, 30, 0), 10);   // the bright lamp is 5 away
    EXPECT_EQ(w.Glow(4, 30, 0), 9);
}

TEST(BlockLight, RemovingTheLampDarkensEverythingItLit) {
    WorldFixture w;
    const Vector3i lamp(0, 30, 0);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), lamp);
    w.map->SetBlockAndRecompute(BlockData(), lamp);
    for (int x = -14; x <= 14; ++x)
        for (int y = 16; y <= 44; ++y)
            for (int z = -14; z <= 14; ++z)
                if (std::abs(x) + std::abs(y - 30) + std::abs(z) <= 14) {
                    ASSERT_EQ(w.Glow(x, y, z), 1) << x << " " << y << " " << z;
                }
}

// Two lamps 26 cells apart light the cell halfway at 2 from either side. Taking one away tears
// its light down to that cell's faint level, where the other lamp's light, one brighter next
// door, must be found and let back in: the line between them reads the remaining lamp alone.
TEST(BlockLight, RemovingOneOfTwoLampsKeepsTheOthersFaintestLight) {
    WorldFixture w;
    const Vector3i gone(0, 30, 0), kept(26, 30, 0);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), gone);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), kept);
    ASSERT_EQ(w.Glow(13, 30, 0), 2);
    w.map->SetBlockAndRecompute(BlockData(), gone);
    for (int x = 0; x <= 26; ++x) EXPECT_EQ(static_cast<int>(w.Glow(x, 30, 0)), std::max(1, 15 - (26 - x))) << x;
}

TEST(BlockLight, BlockPlacedInTheLightIsRelitAroundFromTheSide) {
    WorldFixture w;
    const Vector3i lamp(0, 30, 0);
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), lamp);
    w.map->SetBlockAndRecompute(BlockData(&w.stone), Vector3i(1, 30, 0));
    EXPECT_EQ(w.Glow(1, 30, 0), 1);    // opaque now
    EXPECT_EQ(w.Glow(2, 30, 0), 11);   // four steps around the stone
    EXPECT_EQ(w.Glow(2, 31, 0), 12);   // unshaded: Manhattan distance 3
    EXPECT_EQ(w.Glow(-1, 30, 0), 14);
    // Taking the stone away lets the light straight through again.
    w.map->SetBlockAndRecompute(BlockData(), Vector3i(1, 30, 0));
    EXPECT_EQ(w.Glow(1, 30, 0), 14);
    EXPECT_EQ(w.Glow(2, 30, 0), 13);
}

TEST(BlockLight, AlphaEmitterStepsTwoLikeEveryAlphaCellAndAgainAfterRemovalAndReplacing) {
    WorldFixture w;
    const Vector3i lantern(0, 30, 0);
    // The lantern (alpha, emits 10) in open air: its own cell costs 2, the air beyond 1 a cell.
    struct Case {
        Vector3i offset;
        int level;
    };
    const Case lit[] = {
        {{0, 0, 0}, 10}, {{1, 0, 0}, 8},  {{0, -1, 0}, 8}, {{0, 0, -1}, 8},
        {{2, 0, 0}, 7},  {{1, 1, 0}, 7},  {{3, 0, 0}, 6},  {{1, -1, 1}, 6},
        {{7, 0, 0}, 2},  {{8, 0, 0}, 1},
    };
    auto expect_levels = [&](const char* when) {
        for (const Case& c : lit) {
            const Vector3i p = lantern + c.offset;
            EXPECT_EQ(w.Glow(p.x, p.y, p.z), c.level) << when << " " << c.offset.ToString();
        }
    };
    w.map->SetBlockAndRecompute(BlockData(&w.lantern), lantern);
    expect_levels("placed");

    w.map->SetBlockAndRecompute(BlockData(), lantern);
    for (const Case& c : lit) {
        const Vector3i p = lantern + c.offset;
        EXPECT_EQ(w.Glow(p.x, p.y, p.z), 1) << "removed " << c.offset.ToString();
    }

    w.map->SetBlockAndRecompute(BlockData(&w.lantern), lantern);
    expect_levels("placed again");
}

TEST(BlockLight, AlphaEmitterNextToALampIsRepairedWithItsOwnStep) {
    WorldFixture w;
    // Lamp (opaque, 15) at x = 0, lantern at x = 3: the lamp gives the lantern's cell 12, which
    // leaves it at 10 on the far side; the lantern's own 10 would give only 8 there.
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), Vector3i(0, 30, 0));
    w.map->SetBlockAndRecompute(BlockData(&w.lantern), Vector3i(3, 30, 0));
    EXPECT_EQ(w.Glow(1, 30, 0), 14);
    EXPECT_EQ(w.Glow(3, 30, 0), 12);
    EXPECT_EQ(w.Glow(4, 30, 0), 10);
    EXPECT_EQ(w.Glow(3, 31, 0), 11);   // above it, reached through air only
    // Without the lamp the lantern alone lights its surroundings.
    w.map->SetBlockAndRecompute(BlockData(), Vector3i(0, 30, 0));
    EXPECT_EQ(w.Glow(3, 30, 0), 10);
    EXPECT_EQ(w.Glow(4, 30, 0), 8);
    EXPECT_EQ(w.Glow(1, 30, 0), 7);
    EXPECT_EQ(w.Glow(0, 30, 0), 6);
}

// Flat stone ground, top y = 9, over chunk columns -1..1 in x and z, sunlit by the column passes.
class SunLight : public ::testing::Test {
protected:
    void SetUp() override { w.Ground(-16, 31, -16, 31, 9); }
    void Light() { LightColumns(w, columns, -1, 1, -1, 1); }

    WorldFixture w;
    ColumnMap columns;
};

TEST_F(SunLight, OpenGroundIsSunlitFromOneAboveTheTop) {
    Light();
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(5, 5), 10);
    EXPECT_EQ(w.Sun(5, 10, 5), 15);
    EXPECT_EQ(w.Sun(5, 60, 5), 15);
    EXPECT_EQ(w.Sun(5, 9, 5), 1);   // the ground itself
}

TEST_F(SunLight, BlockAboveTheTopRaisesTheSunHeightAndTheCellsBelowAreRelitFromTheSide) {
    Light();
    w.map->SetBlockAndRecompute(BlockData(&w.stone), Vector3i(5, 12, 5));
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(5, 5), 13);
    EXPECT_EQ(w.Sun(5, 13, 5), 15);
    EXPECT_EQ(w.Sun(5, 12, 5), 1);    // opaque
    EXPECT_EQ(w.Sun(5, 11, 5), 14);   // shaded, sunlit neighbours beside it
    EXPECT_EQ(w.Sun(5, 10, 5), 14);

    w.map->SetBlockAndRecompute(BlockData(), Vector3i(5, 12, 5));
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(5, 5), 10);
    EXPECT_EQ(w.Sun(5, 10, 5), 15);
    EXPECT_EQ(w.Sun(5, 12, 5), 15);
}

// A stone roof at y = 12 over x, z = 4..8 shades the two air layers y = 10, 11 below it.
class SunUnderRoof : public SunLight {
protected:
    void SetUp() override {
        SunLight::SetUp();
        w.Fill(&w.stone, {4, 12, 4}, {8, 12, 8});
        Light();
    }
};

TEST_F(SunUnderRoof, ShadeFadesWithTheDistanceToOpenSky) {
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(6, 6), 13);
    EXPECT_EQ(w.Sun(3, 11, 6), 15);   // open
    EXPECT_EQ(w.Sun(4, 11, 6), 14);
    EXPECT_EQ(w.Sun(5, 11, 6), 13);
    EXPECT_EQ(w.Sun(6, 11, 6), 12);   // the middle: 3 from every side
    EXPECT_EQ(w.Sun(6, 10, 6), 12);
    EXPECT_EQ(w.Sun(7, 10, 7), 13);
}

TEST_F(SunUnderRoof, RemovingARoofBlockLowersTheRayAndLightsTheCellsBeside) {
    w.map->SetBlockAndRecompute(BlockData(), Vector3i(6, 12, 6));
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(6, 6), 10);
    EXPECT_EQ(w.Sun(6, 10, 6), 15);   // freed cells are in direct sun at once
    EXPECT_EQ(w.Sun(6, 11, 6), 15);
    EXPECT_EQ(w.Sun(5, 11, 6), 14);   // and light spreads from them
    EXPECT_EQ(w.Sun(5, 10, 5), 13);   // as near to open sky at x = 3 as to the freed column
    EXPECT_EQ(w.Sun(6, 10, 5), 14);
}

TEST_F(SunUnderRoof, OpaqueBlockBelowTheTopTearsDownItsCellAndAlphaAgainPullsLightBack) {
    w.map->SetBlockAndRecompute(BlockData(&w.stone), Vector3i(6, 11, 6));
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(6, 6), 13);   // the roof is still the top
    EXPECT_EQ(w.Sun(6, 11, 6), 1);
    EXPECT_EQ(w.Sun(6, 10, 6), 12);   // its own path to the sky is untouched
    EXPECT_EQ(w.Sun(7, 11, 6), 13);
    // An alpha block in the stone's place lets the light of its neighbours back in.
    w.map->SetBlockAndRecompute(BlockData(&w.leaves), Vector3i(6, 11, 6));
    EXPECT_EQ(w.Sun(6, 11, 6), 12);
    w.map->SetBlockAndRecompute(BlockData(&w.stone), Vector3i(6, 11, 6));
    EXPECT_EQ(w.Sun(6, 11, 6), 1);
    w.map->SetBlockAndRecompute(BlockData(), Vector3i(6, 11, 6));
    EXPECT_EQ(w.Sun(6, 11, 6), 12);
}

// The room of the test below with an open hole at (6, 11, 3) for its opening: leaves or glass set
// into the cell behind it dim all the room's light, and emptied again it passes that light on as
// before (the cell itself keeps its level, so only its own step changed); alone or in a batch.
TEST_F(SunLight, AlphaBlockBehindTheOpeningDimsTheRoomUntilItIsEmptiedAgain) {
    w.Fill(&w.stone, {4, 12, 4}, {8, 12, 8});
    w.Fill(&w.stone, {3, 10, 3}, {9, 11, 3});
    w.Fill(&w.stone, {3, 10, 4}, {3, 11, 9});
    w.Fill(&w.stone, {9, 10, 4}, {9, 11, 9});
    w.Fill(&w.stone, {4, 10, 9}, {8, 11, 9});
    w.map->SetBlock(BlockData(), 6, 11, 3);
    Light();
    auto room = [&] {
        std::vector<int> out;
        for (int x = 4; x <= 8; ++x)
            for (int z = 4; z <= 8; ++z)
                for (int y = 10; y <= 11; ++y) out.push_back(w.Sun(x, y, z));
        return out;
    };
    const std::vector<int> open = room();
    ASSERT_EQ(w.Sun(6, 11, 4), 14);
    ASSERT_EQ(w.Sun(6, 11, 5), 13);
    const Vector3i cell(6, 11, 4);
    for (Block* block : {static_cast<Block*>(&w.leaves), static_cast<Block*>(&w.glass)}) {
        for (const bool batch : {false, true}) {
            SCOPED_TRACE(block->name + (batch ? " in a batch" : " alone"));
            auto write = [&](const BlockData& data) {
                if (batch)
                    w.map->SetBlocksAndRecompute({{cell, data}});
                else
                    w.map->SetBlockAndRecompute(data, cell);
            };
            write(BlockData(block));
            EXPECT_EQ(static_cast<int>(w.Sun(6, 11, 4)), 14);
            EXPECT_EQ(static_cast<int>(w.Sun(6, 11, 5)), 12);
            EXPECT_EQ(static_cast<int>(w.Sun(6, 10, 4)), 12);
            write(BlockData());
            EXPECT_EQ(room(), open);
        }
    }
}

TEST_F(SunLight, LeavesCostTwoLevelsOfSunLight) {
    // A room under a roof at y = 12 (x, z 4..8), walled on all sides at y = 10..11, whose only
    // opening is a leaves cell at (6, 11, 3) next to open sky at (6, 11, 2).
    w.Fill(&w.stone, {4, 12, 4}, {8, 12, 8});
    w.Fill(&w.stone, {3, 10, 3}, {9, 11, 3});
    w.Fill(&w.stone, {3, 10, 4}, {3, 11, 9});
    w.Fill(&w.stone, {9, 10, 4}, {9, 11, 9});
    w.Fill(&w.stone, {4, 10, 9}, {8, 11, 9});
    w.map->SetBlock(&w.leaves, 6, 11, 3);
    Light();
    EXPECT_EQ(w.Sun(6, 11, 2), 15);
    EXPECT_EQ(w.Sun(6, 11, 3), 14);   // light enters the leaves
    EXPECT_EQ(w.Sun(6, 11, 4), 12);   // and leaves them two levels lower
    EXPECT_EQ(w.Sun(6, 11, 5), 11);
    EXPECT_EQ(w.Sun(6, 10, 4), 11);
}

TEST(ChunkSunLight, LightEntersAnUnbuiltColumnButTravelsNoFurther) {
    // Column A = (0, 0) is lit; B = (1, 0) east of it is built or not. Ground to y = 9 over both,
    // a roof at y = 12 over x 12..20, z 4..8 across the border, and a wall at (15, 10, 6), so
    // that B's border cell (16, 10, 6) can only be lit through other cells of B.
    struct Case {
        bool eastBuilt;
        int border;   // level of (16, 10, 6)
    };
    for (const Case c : {Case{false, 1}, Case{true, 11}}) {
        WorldFixture w;
        ColumnMap columns;
        w.Ground(0, 31, 0, 15, 9);
        w.Fill(&w.stone, {12, 12, 4}, {20, 12, 8});
        w.map->SetBlock(&w.stone, 15, 10, 6);
        columns.SetBuilt(0, 0);
        if (c.eastBuilt) columns.SetBuilt(1, 0);
        ChunkSunLightComputer::ComputeRays(*w.map, 0, 0);
        ChunkSunLightComputer::Scatter(*w.map, columns, 0, 0);
        EXPECT_EQ(w.Sun(15, 11, 6), 12) << c.eastBuilt;   // three cells from open sky at z = 3
        EXPECT_EQ(w.Sun(16, 11, 6), 11) << c.eastBuilt;   // light entered B
        EXPECT_EQ(w.Sun(16, 10, 6), c.border) << c.eastBuilt;
    }
}

TEST(ChunkSunLight, RaysCoverTheColumnAndAOneCellRing) {
    WorldFixture w;
    w.Ground(-1, 16, -1, 16, 4);
    ChunkSunLightComputer::ComputeRays(*w.map, 0, 0);
    const SunLightMap& sun = w.map->GetSunLightmap();
    EXPECT_EQ(sun.GetSunHeight(0, 0), 5);
    EXPECT_EQ(sun.GetSunHeight(-1, -1), 5);    // ring
    EXPECT_EQ(sun.GetSunHeight(16, 16), 5);    // ring
    EXPECT_EQ(sun.GetSunHeight(17, 5), 0);     // beyond the ring: never computed
    EXPECT_EQ(sun.GetSunHeight(-2, 5), 0);
    EXPECT_EQ(ChunkSunLightComputer::ComputeMaxY(sun, 16, 5), 5);
    EXPECT_EQ(ChunkSunLightComputer::ComputeMaxY(sun, 17, 5), 5);   // its -x neighbour is ring
}

TEST(LightDirty, MarksTheCellsChunkAndTheChunksAcrossItsFaces) {
    struct Case {
        Vector3i cell;
        std::vector<Vector3i> marked;
    };
    const std::vector<Case> cases = {
        {{21, 21, 21}, {{1, 1, 1}}},   // local (5, 5, 5): inside, no neighbour
        {{16, 16, 16}, {{1, 1, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}}},
        {{31, 20, 17}, {{1, 1, 1}, {2, 1, 1}}},
    };
    for (const Case& c : cases) {
        WorldFixture w;
        std::vector<Vector3i> all;
        for (int x = 0; x <= 2; ++x)
            for (int y = 0; y <= 2; ++y)
                for (int z = 0; z <= 2; ++z) {
                    all.push_back({x, y, z});
                    w.map->SetBlock(&w.stone, x * 16, y * 16, z * 16);
                    w.map->GetChunk({x, y, z})->GetChunkRendererInstance();
                }
        LightComputerUtils::SetLightDirty(*w.map, c.cell);
        for (const Vector3i& chunk : all) {
            bool want = false;
            for (const Vector3i& m : c.marked) want = want || m == chunk;
            EXPECT_EQ(w.map->GetChunk(chunk)->GetChunkRenderer()->lightDirty, want)
                << c.cell.ToString() << " chunk " << chunk.ToString();
        }
    }
}

TEST(LightDirty, FloodsMarkExistingRenderersOnlyAndCreateNone) {
    WorldFixture w;
    w.Ground(0, 15, 0, 15, 9);
    w.map->SetBlock(&w.stone, 40, 5, 40);   // a chunk two columns away, out of the lamp's reach
    w.map->SetBlock(&w.stone, 17, 10, 8);   // lit by the lamp, in a chunk with no renderer
    ChunkRenderer* near = w.map->GetChunk({0, 0, 0})->GetChunkRendererInstance();
    ChunkRenderer* far = w.map->GetChunk({2, 0, 2})->GetChunkRendererInstance();
    w.map->SetBlockAndRecompute(BlockData(&w.lamp), Vector3i(8, 12, 8));
    EXPECT_TRUE(near->lightDirty);   // the ground under the lamp changed its colours
    EXPECT_FALSE(far->lightDirty);
    EXPECT_GT(w.Glow(16, 10, 8), 1);
    EXPECT_EQ(w.map->GetChunk({1, 0, 0})->GetChunkRenderer(), nullptr);
    EXPECT_EQ(w.map->GetChunk({0, 1, 0}), nullptr);
}

// Many cells written at once and repaired in one pass light as the flood of the finished world
// does: a whole roof shades as the generator lights one, and taking it away gives the sun back.
TEST_F(SunLight, ARoofWrittenInOneBatchShadesAsTheFloodLightsIt) {
    Light();
    std::vector<Map::CellWrite> roof;
    for (int x = 4; x <= 8; ++x)
        for (int z = 4; z <= 8; ++z) roof.push_back({Vector3i(x, 12, z), BlockData(&w.stone)});
    w.map->SetBlocksAndRecompute(roof);
    struct Case {
        Vector3i cell;
        int sun;
    } shaded[] = {
        {{3, 11, 6}, 15}, {{4, 11, 6}, 14}, {{5, 11, 6}, 13}, {{6, 11, 6}, 12},
        {{6, 10, 6}, 12}, {{7, 10, 7}, 13}, {{6, 12, 6}, 1},  {{6, 13, 6}, 15},
    };
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(6, 6), 13);
    for (const Case& c : shaded) EXPECT_EQ(w.Sun(c.cell.x, c.cell.y, c.cell.z), c.sun) << c.cell.ToString();

    for (Map::CellWrite& cell : roof) cell.data = BlockData();
    w.map->SetBlocksAndRecompute(roof);
    EXPECT_EQ(w.map->GetSunLightmap().GetSunHeight(6, 6), 10);
    for (const Case& c : shaded) EXPECT_EQ(w.Sun(c.cell.x, c.cell.y, c.cell.z), 15) << c.cell.ToString();
}

// Under a roof, a lamp and a stone written in one batch: the lamp lights around it, the stone
// takes no light; removing both in one batch darkens what the lamp lit.
TEST_F(SunUnderRoof, LampAndStoneInOneBatchLightAndDarkenAsSingleEdits) {
    w.map->SetBlocksAndRecompute({{Vector3i(6, 10, 6), BlockData(&w.lamp)}, {Vector3i(7, 11, 7), BlockData(&w.stone)}});
    EXPECT_EQ(w.Glow(6, 11, 6), 14);
    EXPECT_EQ(w.Glow(6, 10, 8), 13);
    EXPECT_EQ(w.Sun(7, 11, 7), 1);
    w.map->SetBlocksAndRecompute({{Vector3i(6, 10, 6), BlockData()}, {Vector3i(7, 11, 7), BlockData()}});
    EXPECT_EQ(w.Glow(6, 11, 6), 1);
    EXPECT_EQ(w.Glow(6, 10, 8), 1);
    EXPECT_EQ(w.Sun(7, 11, 7), 13);
    EXPECT_EQ(w.Sun(6, 10, 6), 12);
}

// Column A = (0, 0) is lit, B = (1, 0) east of it is not (its terrain is not generated yet).
// Ground to y = 9 over both, a roof at y = 12 over x 12..20, z 4..8 across the border. A's pass writes B's rays on its ring (x = 16) only, so
// B's other cells under the roof read direct sun until B's own pass.
class LitColumns : public ::testing::Test {
protected:
    void SetUp() override {
        w.Ground(0, 31, 0, 15, 9);
        w.Fill(&w.stone, {12, 12, 4}, {20, 12, 8});
        columns.SetBuilt(0, 0);
        ChunkSunLightComputer::ComputeRays(*w.map, 0, 0);
        ChunkSunLightComputer::Scatter(*w.map, columns, 0, 0);
    }

    WorldFixture w;
    ColumnMap columns;
};

// Columns (0, 0), (1, 0) and (0, 1) are lit, (1, 1) is not; ground to y = 9 and a roof at y = 12
// over x, z 12..20 around the corner they share. Light enters (1, 1)'s first cells exactly as the
// lit cells beside them give it, after every edit in the lit columns: none is kept once its source
// is gone, none lost while one still gives it (the corner cell (16, y, 16) has a lit neighbour in
// two columns), and none comes from (1, 1)'s own cells, which read direct sun until its pass.
TEST(LitColumnsCorner, LightEnteringAnUnlitColumnFollowsTheLitCellsBesideIt) {
    WorldFixture w;
    ColumnMap columns;
    w.Ground(0, 31, 0, 31, 9);
    w.Fill(&w.stone, {12, 12, 12}, {20, 12, 20});
    const int lit[][2] = {{0, 0}, {1, 0}, {0, 1}};
    for (const auto& c : lit) columns.SetBuilt(c[0], c[1]);
    for (const auto& c : lit) {
        ChunkSunLightComputer::ComputeRays(*w.map, c[0], c[1]);
        ChunkSunLightComputer::Scatter(*w.map, columns, c[0], c[1]);
    }
    auto entered = [&](const Vector3i& cell) {
        int want = 1;
        for (const Vector3i& dir : Vector3i::directions) {
            const Vector3i n = cell + dir;
            if (n.x < 16 || n.z < 16)
                if (w.map->GetBlock(n).IsAlpha()) want = std::max(want, w.Sun(n.x, n.y, n.z) - 1);
        }
        return want;
    };
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int edit = 0; edit < 120; ++edit) {
        Vector3i cell(pick(12, 17), pick(10, 11), pick(12, 17));
        if (cell.x >= 16 && cell.z >= 16) continue;
        w.map->SetBlockAndRecompute(pick(0, 1) == 0 ? BlockData(&w.stone) : BlockData(), cell);
        for (int y = 10; y <= 11; ++y)
            for (int k = 16; k <= 20; ++k)
                for (const Vector3i& c : {Vector3i(16, y, k), Vector3i(k, y, 16)})
                    ASSERT_EQ(static_cast<int>(w.Sun(c.x, c.y, c.z)), entered(c))
                        << "edit " << edit << " at " << cell.ToString() << ", cell " << c.ToString();
    }
}

// Edits repaired in B before its pass leave nothing there, so B's pass lights it as if the same
// blocks had been written without any repair: before, the levels the repairs left under a block
// later buried by terrain became sources of B's flood (and grew grass under ground).
TEST_F(LitColumns, AColumnsPassLightsItTheSameWhateverEditsWereRepairedInItBefore) {
    WorldFixture plain;
    ColumnMap plainColumns;
    plain.Ground(0, 31, 0, 15, 9);
    plain.Fill(&plain.stone, {12, 12, 4}, {20, 12, 8});
    plainColumns.SetBuilt(0, 0);
    ChunkSunLightComputer::ComputeRays(*plain.map, 0, 0);
    ChunkSunLightComputer::Scatter(*plain.map, plainColumns, 0, 0);

    // Edits in B, one at a time and in a batch, each through its repair; the same blocks in the
    // plain world without one.
    const Vector3i single[] = {{24, 20, 6}, {25, 11, 6}, {26, 11, 7}};
    for (const Vector3i& c : single) {
        w.map->SetBlockAndRecompute(BlockData(&w.stone), c);
        plain.map->SetBlock(&plain.stone, c.x, c.y, c.z);
    }
    w.map->SetBlocksAndRecompute({{Vector3i(28, 15, 10), BlockData(&w.stone)}, {Vector3i(26, 11, 7), BlockData()}});
    plain.map->SetBlock(&plain.stone, 28, 15, 10);
    plain.map->SetBlock(BlockData(), 26, 11, 7);
    // B's terrain arrives: a roof over the cells the first edit shaded.
    for (WorldFixture* f : {&w, &plain}) {
        f->Fill(&f->stone, {21, 12, 2}, {27, 12, 10});
        (f == &w ? columns : plainColumns).SetBuilt(1, 0);
        ChunkSunLightComputer::ComputeRays(*f->map, 1, 0);
        ChunkSunLightComputer::Scatter(*f->map, f == &w ? columns : plainColumns, 1, 0);
    }
    for (int x = 16; x <= 31; ++x)
        for (int z = 0; z <= 15; ++z) {
            ASSERT_EQ(w.map->GetSunLightmap().GetSunHeight(x, z), plain.map->GetSunLightmap().GetSunHeight(x, z))
                << x << ", " << z;
            for (int y = 0; y <= 24; ++y)
                ASSERT_EQ(static_cast<int>(w.Sun(x, y, z)), static_cast<int>(plain.Sun(x, y, z))) << "(" << x << ", " << y << ", " << z << ")";
        }
    EXPECT_LT(w.Sun(24, 11, 6), 15);   // under B's roof: shaded, so the comparison saw shade
}

namespace {

// A cell's block and its light on the map repaired and on the fresh one, for failure messages.
std::string CellAndNeighbours(const WorldFixture& repaired, const WorldFixture& fresh, const Vector3i& cell, bool sun) {
    auto describe = [&](const Vector3i& c) {
        const BlockData b = repaired.map->GetBlock(c);
        const auto level = [&](const WorldFixture& f) { return sun ? f.Sun(c.x, c.y, c.z) : f.Glow(c.x, c.y, c.z); };
        return c.ToString() + " " + (b.IsEmpty() ? std::string("air") : b.block->name) + " " +
               std::to_string(level(repaired)) + "/" + std::to_string(level(fresh));
    };
    std::string out = describe(cell) + "; beside it:";
    for (const Vector3i& d : Vector3i::directions) out += " " + describe(cell + d);
    return out;
}

}  // namespace

// Seeded edits of lamps, lanterns, stone, glass and leaves, one at a time and in batches, each
// repaired where it was made: after every one the block light equals a flood of the finished
// blocks from all their emitters on a fresh map. In a small box most writes replace an earlier
// block; in a larger one light spreads far and fades out at the edges of its reach.
TEST(BlockLightRepair, RepairsAfterSeededEditsLightAsAFloodOfTheFinishedWorld) {
    struct Box {
        Vector3i lo, hi;
    };
    for (const Box box : {Box{{0, 20, 0}, {5, 23, 5}}, Box{{0, 20, 0}, {11, 27, 11}}}) {
        const Vector3i lo = box.lo, hi = box.hi;
        SCOPED_TRACE(hi.ToString());
        WorldFixture w;
        std::mt19937 rng(23);
        auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
        w.Fill(&w.stone, Vector3i(lo.x, lo.y - 1, lo.z), Vector3i(hi.x, lo.y - 1, hi.z));
        Block* const kinds[] = {&w.lamp, &w.dimLamp, &w.lantern, &w.stone, &w.glass, &w.leaves, nullptr, nullptr};
        auto random_write = [&] {
            Block* b = kinds[pick(0, 7)];
            return Map::CellWrite{Vector3i(pick(lo.x, hi.x), pick(lo.y, hi.y), pick(lo.z, hi.z)),
                                  b ? BlockData(b) : BlockData()};
        };
        for (int step = 0; step < 100; ++step) {
            if (step % 5 == 4) {
                std::vector<Map::CellWrite> batch;
                for (int k = 0; k < 6; ++k) batch.push_back(random_write());
                w.map->SetBlocksAndRecompute(batch);
            } else {
                const Map::CellWrite write = random_write();
                w.map->SetBlockAndRecompute(write.data, write.position);
            }
            WorldFixture fresh;
            std::vector<Vector3i> emitters;
            for (int x = lo.x; x <= hi.x; ++x)
                for (int y = lo.y - 1; y <= hi.y; ++y)
                    for (int z = lo.z; z <= hi.z; ++z) {
                        const BlockData data = w.map->GetBlock(Vector3i(x, y, z));
                        if (data.IsEmpty()) continue;
                        Block* same = fresh.set->GetBlock(data.block->name);
                        fresh.map->SetBlock(same, x, y, z);
                        if (same->light > 1) emitters.push_back(Vector3i(x, y, z));
                    }
            LightComputer::Scatter(*fresh.map, emitters);
            for (int x = lo.x - 15; x <= hi.x + 15; ++x)
                for (int y = lo.y - 1; y <= hi.y + 15; ++y)
                    for (int z = lo.z - 15; z <= hi.z + 15; ++z)
                        ASSERT_EQ(static_cast<int>(w.Glow(x, y, z)), static_cast<int>(fresh.Glow(x, y, z)))
                            << "step " << step << ": " << CellAndNeighbours(w, fresh, Vector3i(x, y, z), false);
        }
    }
}

// The same for sun light: seeded edits of stone, glass and leaves on the ground under a wide roof
// (so that the light under it is dim), one at a time, then in batches; after every one the sun
// light equals the column passes' of the finished blocks on a fresh map.
TEST(SunLightRepair, RepairsAfterSeededEditsLightAsThePassesOfTheFinishedWorld) {
    auto terrain = [](WorldFixture& f) {
        f.Ground(-16, 31, -16, 31, 9);
        f.Fill(&f.stone, {-8, 18, -8}, {19, 18, 19});
    };
    const Vector3i lo(0, 10, 0), hi(11, 17, 11);
    for (const bool batches : {false, true}) {
        SCOPED_TRACE(batches ? "in batches" : "one at a time");
        WorldFixture w;
        ColumnMap columns;
        terrain(w);
        LightColumns(w, columns, -1, 1, -1, 1);
        std::mt19937 rng(29);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        Block* const kinds[] = {&w.stone, &w.stone, &w.stone, &w.stone, &w.glass, &w.leaves, nullptr, nullptr};
        auto random_write = [&] {
            Block* b = kinds[pick(0, 7)];
            return Map::CellWrite{Vector3i(pick(lo.x, hi.x), pick(lo.y, hi.y), pick(lo.z, hi.z)),
                                  b ? BlockData(b) : BlockData()};
        };
        for (int step = 0; step < 150; ++step) {
            if (batches) {
                std::vector<Map::CellWrite> batch;
                for (int k = 0; k < 6; ++k) batch.push_back(random_write());
                w.map->SetBlocksAndRecompute(batch);
            } else {
                const Map::CellWrite write = random_write();
                w.map->SetBlockAndRecompute(write.data, write.position);
            }
            WorldFixture fresh;
            ColumnMap freshColumns;
            terrain(fresh);
            for (int x = lo.x; x <= hi.x; ++x)
                for (int y = lo.y; y <= hi.y; ++y)
                    for (int z = lo.z; z <= hi.z; ++z) {
                        const BlockData data = w.map->GetBlock(Vector3i(x, y, z));
                        if (!data.IsEmpty()) fresh.map->SetBlock(fresh.set->GetBlock(data.block->name), x, y, z);
                    }
            LightColumns(fresh, freshColumns, -1, 1, -1, 1);
            for (int x = -16; x <= 31; ++x)
                for (int z = -16; z <= 31; ++z) {
                    ASSERT_EQ(w.map->GetSunLightmap().GetSunHeight(x, z), fresh.map->GetSunLightmap().GetSunHeight(x, z))
                        << "step " << step << " at " << x << ", " << z;
                    for (int y = 9; y <= hi.y + 1; ++y)
                        ASSERT_EQ(static_cast<int>(w.Sun(x, y, z)), static_cast<int>(fresh.Sun(x, y, z)))
                            << "step " << step << ": " << CellAndNeighbours(w, fresh, Vector3i(x, y, z), true);
                }
        }
    }
}
