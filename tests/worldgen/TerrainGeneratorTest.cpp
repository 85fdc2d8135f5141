// TerrainGeneratorTest.cpp -- layers and their frame waits, heights, bands, caves, water, grass, seeds.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "platform/routine/RoutineScheduler.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/worldgen/GenWorld.h"
#include "world/BlockSet.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"
#include "worldgen/TerrainGenerator.h"

namespace {

class TerrainGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override { GenWorld::StoreSeeds(12.5f, -33.25f, 77); }

    // Generates, lights and plants column (cx, cz) as the world generator does.
    void BuildColumn(Map& map, TerrainGenerator& gen, ColumnMap& columns, int cx, int cz) {
        columns.SetBuilt(cx, cz);
        gen.GenerateAllLayers(cx, cz);
        ChunkSunLightComputer::ComputeRays(map, cx, cz);
        ChunkSunLightComputer::Scatter(map, columns, cx, cz);
        gen.GeneratePlants(cx, cz);
    }
    // Fills the three 3D grids for chunk (0, 0, 0), so that single cells can then be set by hand.
    static void PrepareOriginGrids(TerrainGenerator& gen) {
        gen.terrainNoise3D.GenerateNoise(Vector3i::zero);
        gen.islandNoise3D.GenerateNoise(Vector3i::zero);
        gen.caveNoise3D.GenerateNoise(Vector3i::zero);
    }
    // The grid value that GetNoise(w) reads.
    static float& Cell(NoiseArray3D& grid, Vector3i w) {
        const Vector3i i = w - grid.offset + Vector3i::one;
        return grid.map[(i.x * NoiseArray3D::kSize + i.y) * NoiseArray3D::kSize + i.z];
    }
    uint32_t ColumnChecksum(const Map& map, int cx, int cz) {
        return world_.Checksum(map, cx * 16 - 1, cx * 16 + 16, 127, cz * 16 - 1, cz * 16 + 16);
    }

    ScopedSettings settings_;
    GenWorld world_;
};

TEST_F(TerrainGeneratorTest, BuildsItsGridsWithTheirScalesAndFindsTheTypes) {
    Map& map = world_.AddMap();
    TerrainGenerator gen(map);
    EXPECT_EQ(gen.terrainNoise.noise.scale, 0.02f);
    EXPECT_EQ(gen.terrainNoise.noise.octaves, 1);
    EXPECT_EQ(gen.terrainNoise.noise.persistence, 0.5f);
    EXPECT_EQ(gen.terrainNoise3D.noise.scale, 0.033333335f);
    EXPECT_EQ(gen.islandNoise.noise.scale, 0.007142857f);
    EXPECT_EQ(gen.islandNoise.noise.octaves, 4);
    EXPECT_EQ(gen.islandNoise.noise.persistence, 0.5f);
    EXPECT_EQ(gen.islandNoise3D.noise.scale, 0.025f);
    EXPECT_EQ(gen.caveNoise3D.noise.scale, 0.02f);
    EXPECT_EQ(gen.map, &map);
    EXPECT_EQ(gen.water, world_.Get("Water"));
    EXPECT_EQ(gen.grass, world_.Get("Grass"));
    EXPECT_EQ(gen.dirt, world_.Get("Dirt"));
    EXPECT_EQ(gen.sand, world_.Get("Sand"));
    EXPECT_EQ(gen.stone, world_.Get("Stone"));
}

// The 2D seeds are drawn first (terrain grid), then the 3D seed (the first 3D grid).
TEST_F(TerrainGeneratorTest, CreatesTheThreeSeedsInFieldOrderOnAFreshStore) {
    Settings::DeleteAll();
    Random::InitState(2024);
    const float first1 = Random::Range(-100.0f, 100.0f);
    const float first2 = Random::Range(-100.0f, 100.0f);
    const int perlin = Random::Range(0, 256);
    Random::InitState(2024);
    TerrainGenerator gen(world_.AddMap());
    EXPECT_EQ(Settings::GetFloat("First1"), first1);
    EXPECT_EQ(Settings::GetFloat("First2"), first2);
    EXPECT_EQ(Settings::GetInt("Perlin3D"), perlin);
    EXPECT_EQ(gen.caveNoise3D.noise.rand_coef1, gen.terrainNoise3D.noise.rand_coef1);
}

// Scale 0 and whole-number seeds make every 2D sample a lattice value of 0.5: terrain height
// trunc(0.5 * 10) + 20 = 25. Two island octaves weighted 1 and -0.18 give 0.41: trunc(20.5) + 20 = 40.
TEST_F(TerrainGeneratorTest, FlatColumnFillsFourLayersWithOneFrameEachAndEndsAtTheFifth) {
    GenWorld::StoreSeeds(3.0f, -7.0f, 77);
    Map& map = world_.AddMap();
    TerrainGenerator gen(map);
    gen.terrainNoise.noise.scale = 0.0f;
    gen.islandNoise.noise.scale = 0.0f;
    gen.islandNoise.SetOctaves(2).SetPersistence(-0.18f);
    gen.terrainNoise.GenerateNoise(0, 0);
    gen.islandNoise.GenerateNoise(0, 0);
    ASSERT_EQ(gen.GetTerrainHeight(-1, 16), 25);
    ASSERT_EQ(gen.GetIslandHeight(7, 3), 40);

    Coroutine routine = world_.engine().engine().routines().Start(nullptr, gen.Generate(0, 0));
    // Layer 0 runs before the first wait; each later layer takes one frame.
    for (int layer = 0; layer <= 3; ++layer) {
        ASSERT_TRUE(routine.running()) << layer;
        EXPECT_NE(map.GetChunk(Vector3i(0, layer, 0)), nullptr) << layer;
        EXPECT_EQ(map.GetChunk(Vector3i(0, layer + 1, 0)), nullptr) << layer;
        world_.engine().Step();
    }
    // Layer 4 (y 64..79) touches neither water nor ground: false ends the routine, no chunk made.
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(map.GetChunk(Vector3i(0, 4, 0)), nullptr);

    NoiseArray3D terrain3D(1.0f / 30.0f), island3D(0.025f), cave3D(0.02f);
    std::map<const Block*, int> counts;
    for (int layer = 0; layer <= 4; ++layer) {
        terrain3D.GenerateNoise(0, layer * 16, 0);
        island3D.GenerateNoise(0, layer * 16, 0);
        cave3D.GenerateNoise(0, layer * 16, 0);
        // The chunk and its one-cell border on the four horizontal sides.
        for (int z = -1; z <= 16; ++z) {
            for (int x = -1; x <= 16; ++x) {
                for (int y = layer * 16; y < layer * 16 + 16; ++y) {
                    const Vector3i w(x, y, z);
                    const Block* expected = nullptr;
                    if (y <= 40) {
                        const float n = y <= 25 ? terrain3D.GetNoise(w) : island3D.GetNoise(w);
                        if (cave3D.GetNoise(w) > 0.7f || n < 0.0f || n > 1.0f) expected = gen.water;
                        else if (n >= 0.6f) expected = gen.stone;
                        else if (n >= 0.4f) expected = gen.dirt;
                        else expected = gen.sand;
                    } else if (y <= 50) {
                        expected = gen.water;
                    }
                    const Block* got = map.GetBlock(w).block;
                    ASSERT_EQ(got, expected) << w.ToString();
                    ++counts[got];
                }
            }
        }
    }
    EXPECT_GT(counts[gen.sand], 0);
    EXPECT_GT(counts[gen.dirt], 0);
    EXPECT_GT(counts[gen.stone], 0);
    EXPECT_EQ(map.GetBlock(17, 10, 0).block, nullptr) << "two cells out is the next column's own";
}

TEST_F(TerrainGeneratorTest, BandBoundsGoToTheLaterBand) {
    Map& map = world_.AddMap();
    TerrainGenerator gen(map);
    PrepareOriginGrids(gen);
    const Vector3i w(5, 6, 7);
    auto cell = [&](NoiseArray3D& grid) -> float& { return Cell(grid, w); };
    struct Case {
        float n;
        const char* expected;   // nullptr: nothing written
    };
    const Case cases[] = {
        {0.0f, "Sand"}, {0.2f, "Sand"}, {0.4f, "Dirt"}, {0.5f, "Dirt"}, {0.6f, "Stone"},
        {1.0f, "Stone"}, {1.02f, nullptr}, {-0.01f, nullptr},
    };
    cell(gen.caveNoise3D) = 0.0f;
    for (const Case& c : cases) {
        const Block* expected = c.expected ? world_.Get(c.expected) : nullptr;
        // The base terrain reads the terrain grid only...
        map.SetBlock(BlockData(), w);
        cell(gen.terrainNoise3D) = c.n;
        cell(gen.islandNoise3D) = 0.5f;
        gen.GenerateBlockForBaseTerrain(w);
        EXPECT_EQ(map.GetBlock(w).block, expected) << "terrain " << c.n;
        // ...and the island the island grid only.
        map.SetBlock(BlockData(), w);
        cell(gen.terrainNoise3D) = 0.5f;
        cell(gen.islandNoise3D) = c.n;
        gen.GenerateBlockForIsland(w);
        EXPECT_EQ(map.GetBlock(w).block, expected) << "island " << c.n;
    }
}

// Above 0.7 the cell is a cave: nothing is written, so water already there stays.
TEST_F(TerrainGeneratorTest, CaveNoiseAboveSevenTenthsWritesNothing) {
    Map& map = world_.AddMap();
    TerrainGenerator gen(map);
    PrepareOriginGrids(gen);
    const Vector3i w(0, 0, 0);
    Cell(gen.terrainNoise3D, w) = 0.8f;
    Cell(gen.islandNoise3D, w) = 0.8f;
    struct Case {
        float cave;
        const Block* expected;
    };
    for (Case c : {Case{0.7f, gen.stone}, Case{0.7001f, gen.water}, Case{1.3f, gen.water}}) {
        Cell(gen.caveNoise3D, w) = c.cave;
        map.SetBlock(gen.water, w);
        gen.GenerateBlockForBaseTerrain(w);
        EXPECT_EQ(map.GetBlock(w).block, c.expected) << c.cave;
        map.SetBlock(gen.water, w);
        gen.GenerateBlockForIsland(w);
        EXPECT_EQ(map.GetBlock(w).block, c.expected) << c.cave;
    }
}

// A band whose type is missing from the block set leaves the cell as it was.
TEST_F(TerrainGeneratorTest, MissingBandTypeLeavesTheCellUnchanged) {
    world_.blockSet().Remove(2);   // "Dirt"
    Map& map = world_.AddMap();
    TerrainGenerator gen(map);
    ASSERT_EQ(gen.dirt, nullptr);
    PrepareOriginGrids(gen);
    const Vector3i w(1, 1, 1);
    Cell(gen.caveNoise3D, w) = 0.0f;
    Cell(gen.terrainNoise3D, w) = 0.5f;
    map.SetBlock(gen.water, w);
    gen.GenerateBlockForBaseTerrain(w);
    EXPECT_EQ(map.GetBlock(w).block, gen.water);
    // Grass needs dirt to grow from: without it the sunlit empty cells under a block at y = 60
    // (which the plant scan walks) must not read as "dirt" and turn to grass.
    map.SetBlock(gen.stone, 3, 60, 3);
    map.GetSunLightmap().SetSunHeight(0, 3, 3);
    gen.GeneratePlants(0, 0);
    for (int y = 50; y < 60; ++y) EXPECT_EQ(map.GetBlock(3, y, 3).block, nullptr) << y;
}

// Sun light above the dirt decides: more than 5 grows grass. Only y >= 50 is looked at, and only
// the column and its one-cell border.
TEST_F(TerrainGeneratorTest, GrassGrowsOnDirtWithSunLightAboveFive) {
    struct Case {
        Vector3i cell;
        const char* type;
        int light;   // sun light of the cell above
        const char* expected;
        const char* above = nullptr;   // a block in the cell above, holding that level
    };
    const Case cases[] = {
        {{4, 50, 9}, "Dirt", 6, "Grass"},
        {{4, 50, 9}, "Dirt", 5, "Dirt"},
        {{4, 49, 9}, "Dirt", 15, "Dirt"},
        {{4, 70, 9}, "Dirt", 15, "Grass"},
        {{4, 50, 9}, "Sand", 15, "Sand"},
        {{-1, 55, 16}, "Dirt", 15, "Grass"},   // border cell
        {{-2, 55, 3}, "Dirt", 15, "Dirt"},     // outside the border
        {{3, 55, 17}, "Dirt", 15, "Dirt"},
        // Buried under dirt: the level kept in a solid cell is a leftover of earlier light passes.
        {{4, 55, 9}, "Dirt", 15, "Dirt", "Dirt"},
        {{4, 55, 9}, "Dirt", 12, "Grass", "Leaves"},   // leaves let light in
    };
    for (const Case& c : cases) {
        Map& map = world_.AddMap();
        TerrainGenerator gen(map);
        const Vector3i& p = c.cell;
        map.SetBlock(world_.Get(c.type), p);
        SunLightMap& sun = map.GetSunLightmap();
        if (c.above) {
            map.SetBlock(world_.Get(c.above), p.x, p.y + 1, p.z);
            sun.SetSunHeight(p.y + 2, p.x, p.z);
            sun.SetLight(static_cast<uint8_t>(c.light), p.x, p.y + 1, p.z);
        } else if (c.light == 15) {
            sun.SetSunHeight(p.y + 1, p.x, p.z);
        } else {
            // A roof two cells up keeps the cell above out of direct sun.
            map.SetBlock(gen.stone, p.x, p.y + 2, p.z);
            sun.SetSunHeight(p.y + 3, p.x, p.z);
            sun.SetLight(static_cast<uint8_t>(c.light), p.x, p.y + 1, p.z);
        }
        ASSERT_EQ(sun.GetLight(p.x, p.y + 1, p.z), c.light);
        gen.GeneratePlants(0, 0);
        EXPECT_EQ(map.GetBlock(p).block, world_.Get(c.expected)) << p.ToString() << " light " << c.light;
    }
}

TEST_F(TerrainGeneratorTest, RoutineAndImmediateGenerationWriteTheSameColumn) {
    Map& timed = world_.AddMap();
    Map& immediate = world_.AddMap();
    TerrainGenerator timed_gen(timed), immediate_gen(immediate);
    Coroutine routine = world_.engine().engine().routines().Start(nullptr, timed_gen.Generate(1, -1));
    int frames = 0;
    while (routine.running() && frames < 100) {
        world_.engine().Step();
        ++frames;
    }
    const int layers = immediate_gen.GenerateAllLayers(1, -1);
    // One frame after each layer that still reached into the world.
    EXPECT_EQ(frames, layers - 1);
    EXPECT_GE(layers, 5) << "water alone fills layers 0..3";
    EXPECT_EQ(ColumnChecksum(timed, 1, -1), ColumnChecksum(immediate, 1, -1));
}

TEST_F(TerrainGeneratorTest, SameSeedsGiveIdenticalColumnsAndOtherSeedsDoNot) {
    Map& a = world_.AddMap();
    Map& b = world_.AddMap();
    TerrainGenerator gen_a(a), gen_b(b);
    ColumnMap columns_a, columns_b;
    // b builds the columns in another order; the terrain of a column does not depend on it.
    const std::array<std::array<int, 2>, 3> order{{{0, 0}, {1, 0}, {-1, -1}}};
    for (auto [cx, cz] : order) BuildColumn(a, gen_a, columns_a, cx, cz);
    for (int i = 2; i >= 0; --i) BuildColumn(b, gen_b, columns_b, order[i][0], order[i][1]);
    for (auto [cx, cz] : order) {
        for (int z = cz * 16; z < cz * 16 + 16; ++z) {
            for (int x = cx * 16; x < cx * 16 + 16; ++x) {
                for (int y = 0; y < 128; ++y) {
                    ASSERT_EQ(a.GetBlock(x, y, z), b.GetBlock(x, y, z)) << x << " " << y << " " << z;
                }
            }
        }
    }

    Settings::SetInt("Perlin3D", 78);
    Map& c = world_.AddMap();
    TerrainGenerator gen_c(c);
    ColumnMap columns_c;
    BuildColumn(c, gen_c, columns_c, 0, 0);
    EXPECT_NE(ColumnChecksum(c, 0, 0), ColumnChecksum(a, 0, 0));
}

// The tables and the platform noise are part of the save format: these seeds must always give
// exactly this column (generated alone, lit and planted). Column (3, -3) of these seeds has
// every type: ocean water, caves, the three bands and grass.
TEST_F(TerrainGeneratorTest, PinnedSeedsGiveThePinnedColumn) {
    Map& map = world_.AddMap();
    TerrainGenerator gen(map);
    ColumnMap columns;
    columns.SetBuilt(3, -3);
    const int layers = gen.GenerateAllLayers(3, -3);
    ChunkSunLightComputer::ComputeRays(map, 3, -3);
    ChunkSunLightComputer::Scatter(map, columns, 3, -3);
    gen.GeneratePlants(3, -3);

    std::map<std::string, int> counts;
    for (int z = -48; z < -32; ++z) {
        for (int x = 48; x < 64; ++x) {
            for (int y = 0; y < 128; ++y) {
                if (const Block* b = map.GetBlock(x, y, z).block) ++counts[b->name];
            }
        }
    }
    // Islands here rise to y 72, so layers 0..4 reach into the world and layer 5 ends the column.
    EXPECT_EQ(layers, 6);
    const std::map<std::string, int> pinned{
        {"Dirt", 8915}, {"Grass", 246}, {"Sand", 105}, {"Stone", 2228}, {"Water", 5934}};
    EXPECT_EQ(counts, pinned);
    // Every cell of the column and its border, y 0..127, in order.
    EXPECT_EQ(ColumnChecksum(map, 3, -3), 3058493816u);
}

}  // namespace
