// NoiseArrayTest.cpp -- the 2D and 3D grids: samples every 4 cells, interpolation, the +1 offset.
#include <gtest/gtest.h>

#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "worldgen/NoiseArray2D.h"
#include "worldgen/NoiseArray3D.h"

namespace {

// Checks the noise grids against the noise object they hold. Each test makes a grid, sets its
// options, calls GenerateNoise for a corner position, then reads raw entries through At or world
// cells through GetNoise. Expected values are mostly computed from grid.noise at the same world
// positions, so few numbers are written down. The fixture stores the seeds in SetUp, before a test
// body constructs its grid.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

class NoiseArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::SetFloat("First1", 12.5f);
        Settings::SetFloat("First2", -33.25f);
        Settings::SetInt("Perlin3D", 77);
    }
    ScopedSettings settings_;
};

float& At(NoiseArray2D& g, int i, int j) { return g.map[i * NoiseArray2D::kSize + j]; }
float& At(NoiseArray3D& g, int i, int j, int k) {
    // The last index is the closest in memory: k moves by one float, j by kSize and i by kSize
    // squared.
    return g.map[(i * NoiseArray3D::kSize + j) * NoiseArray3D::kSize + k];
}

TEST_F(NoiseArrayTest, Grid2DHoldsTheNoiseAtEveryFourthCell) {
    NoiseArray2D grid(0.02f);
    grid.SetOctaves(1);
    grid.GenerateNoise(16, -32);
    EXPECT_EQ(grid.offset, Vector2i(16, -32));
    for (int i = 0; i <= 16; i += 4) {
        for (int j = 0; j <= 16; j += 4) {
            // Exact equality works because these entries are the samples themselves, with no
            // blending to round them.
            EXPECT_EQ(At(grid, i, j), grid.noise.Noise(16.0f + i, -32.0f + j)) << i << " " << j;
        }
    }
}

TEST_F(NoiseArrayTest, Grid2DInterpolatesBilinearlyUpToIndex17) {
    NoiseArray2D grid(1.0f / 140.0f);
    grid.SetOctaves(4).SetPersistence(0.5f);
    grid.GenerateNoise(Vector2i(-48, 80));
    auto n = [&](int i, int j) { return grid.noise.Noise(-48.0f + i, 80.0f + j); };
    struct Case {
        int i, j;
    };
    // Inside the block at (4, 4), on a block edge, and in the last block, which reaches only 16 and 17.
    for (Case c : {Case{5, 6}, Case{7, 4}, Case{17, 17}, Case{16, 17}, Case{13, 3}}) {
        // Integer division finds the block's lower corner. Case (5, 6) gives corner (4, 4) with tx
        // = 0.25 and tz = 0.5; case (17, 17) gives corner (16, 16), so its far samples lie at 20,
        // beyond the last index checked.
        const int x = c.i / 4 * 4, z = c.j / 4 * 4;
        const float tx = (c.i - x) / 4.0f, tz = (c.j - z) / 4.0f;
        const float expected = Lerp(Lerp(n(x, z), n(x + 4, z), tx), Lerp(n(x, z + 4), n(x + 4, z + 4), tx), tz);
        // The blend may be rounded differently inside the grid, so this allows a few units in the
        // last place.
        EXPECT_FLOAT_EQ(At(grid, c.i, c.j), expected) << c.i << " " << c.j;
    }
}

// GetNoise for cell x answers the value interpolated for x + 1, from offset - 1 to offset + 16.
TEST_F(NoiseArrayTest, Grid2DGetNoiseReadsOneCellFurther) {
    NoiseArray2D grid(0.02f);
    grid.SetOctaves(1);
    grid.GenerateNoise(32, 16);
    // With offset 32, cell 31 reads index 0 and cell 48 reads index 17, the two ends of the range.
    for (int x : {31, 32, 40, 48}) {
        for (int y : {15, 16, 23, 32}) {
            EXPECT_EQ(grid.GetNoise(x, y), At(grid, x - 32 + 1, y - 16 + 1)) << x << " " << y;
        }
    }
    EXPECT_EQ(grid.GetNoise(31, 15), grid.noise.Noise(32.0f, 16.0f));
    // Cell 47 reads index 47 - 32 + 1 = 16, a sampled entry, so it equals the noise at 48 exactly.
    EXPECT_EQ(grid.GetNoise(47, 31), grid.noise.Noise(48.0f, 32.0f));
}

// A column's border cells read the same values as the neighbouring column's own cells.
TEST_F(NoiseArrayTest, Grid2DNeighbouringColumnsAgreeOnSharedCells) {
    NoiseArray2D left(1.0f / 140.0f), right(1.0f / 140.0f);
    left.SetOctaves(4);
    right.SetOctaves(4);
    left.GenerateNoise(0, 0);
    right.GenerateNoise(16, 0);
    for (int z = -1; z <= 16; ++z) {
        // Cell 16 is index 17 on the left and index 1 on the right. Both lie a quarter of the way
        // between the samples at world 16 and 20, so the results must match exactly, or a seam
        // would show between columns.
        EXPECT_EQ(left.GetNoise(16, z), right.GetNoise(16, z)) << z;
        EXPECT_EQ(left.GetNoise(15, z), right.GetNoise(15, z)) << z;
    }
}

TEST_F(NoiseArrayTest, Grid3DHoldsTheNoiseAtEveryFourthCell) {
    NoiseArray3D grid(1.0f / 30.0f);
    grid.GenerateNoise(Vector3i(-16, 32, 48));
    EXPECT_EQ(grid.offset, Vector3i(-16, 32, 48));
    for (int i = 0; i <= 16; i += 4) {
        for (int j = 0; j <= 16; j += 4) {
            for (int k = 0; k <= 16; k += 4) {
                EXPECT_EQ(At(grid, i, j, k), grid.noise.Noise(-16.0f + i, 32.0f + j, 48.0f + k));
            }
        }
    }
}

TEST_F(NoiseArrayTest, Grid3DInterpolatesTrilinearlyUpToIndex17) {
    NoiseArray3D grid(0.025f);
    grid.GenerateNoise(16, 0, -16);
    auto n = [&](int i, int j, int k) { return grid.noise.Noise(16.0f + i, 0.0f + j, -16.0f + k); };
    struct Case {
        int i, j, k;
    };
    for (Case c : {Case{1, 2, 3}, Case{9, 4, 14}, Case{17, 17, 17}, Case{16, 5, 17}, Case{6, 13, 0}}) {
        const int x = c.i / 4 * 4, y = c.j / 4 * 4, z = c.k / 4 * 4;
        const float tx = (c.i - x) / 4.0f, ty = (c.j - y) / 4.0f, tz = (c.k - z) / 4.0f;
        // Blends along x, then y, then z between the results for the near and far z planes. Case
        // (1, 2, 3) has corner (0, 0, 0) and fractions 0.25, 0.5 and 0.75.
        const float a = Lerp(Lerp(n(x, y, z), n(x + 4, y, z), tx), Lerp(n(x, y + 4, z), n(x + 4, y + 4, z), tx), ty);
        const float b = Lerp(Lerp(n(x, y, z + 4), n(x + 4, y, z + 4), tx),
                             Lerp(n(x, y + 4, z + 4), n(x + 4, y + 4, z + 4), tx), ty);
        EXPECT_FLOAT_EQ(At(grid, c.i, c.j, c.k), Lerp(a, b, tz)) << c.i << " " << c.j << " " << c.k;
    }
}

TEST_F(NoiseArrayTest, Grid3DGetNoiseReadsOneCellFurther) {
    NoiseArray3D grid(0.02f);
    grid.GenerateNoise(0, 16, 32);
    for (Vector3i p : {Vector3i(-1, 15, 31), Vector3i(0, 16, 32), Vector3i(7, 20, 40), Vector3i(16, 31, 48)}) {
        // The grid starts at x = 0, so only y and z have an offset to subtract. Cell (16, 31, 48)
        // reads index (17, 16, 17).
        EXPECT_EQ(grid.GetNoise(p), At(grid, p.x + 1, p.y - 16 + 1, p.z - 32 + 1)) << p.ToString();
        EXPECT_EQ(grid.GetNoise(p.x, p.y, p.z), grid.GetNoise(p));
    }
    // Index (4, 4, 4) is a sampled entry, so the comparison can be exact.
    EXPECT_EQ(grid.GetNoise(3, 19, 35), grid.noise.Noise(4.0f, 20.0f, 36.0f));
}

// The lattice zero of the noise shows in chunk (0, 0, 0)'s first cell, read as world cell (-1, -1, -1).
TEST_F(NoiseArrayTest, Grid3DOfTheOriginChunkStartsAtOneHalf) {
    // Zero times any scale stays zero, so all three grids sample the same noise point.
    for (float scale : {1.0f / 30.0f, 0.025f, 0.02f}) {
        NoiseArray3D grid(scale);
        grid.GenerateNoise(Vector3i::zero);
        EXPECT_EQ(At(grid, 0, 0, 0), 0.5f);
        EXPECT_EQ(grid.GetNoise(-1, -1, -1), 0.5f);
    }
}

TEST_F(NoiseArrayTest, Grid3DChunksAboveEachOtherAgreeOnSharedCells) {
    NoiseArray3D low(1.0f / 30.0f), high(1.0f / 30.0f);
    low.GenerateNoise(0, 0, 0);
    high.GenerateNoise(0, 16, 0);
    for (int x = -1; x <= 16; ++x) {
        for (int z = -1; z <= 16; ++z) {
            // Height 16 is index 17 in the low grid and 1 in the high one; height 15 is index 16
            // and 0. Both pairs rest on the same world samples.
            EXPECT_EQ(low.GetNoise(x, 16, z), high.GetNoise(x, 16, z));
            EXPECT_EQ(low.GetNoise(x, 15, z), high.GetNoise(x, 15, z));
        }
    }
}

}  // namespace
