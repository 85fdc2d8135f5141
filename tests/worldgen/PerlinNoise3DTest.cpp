// PerlinNoise3DTest.cpp -- the fixed tables, the seed "Perlin3D", the gradients and the lattice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "worldgen/PerlinNoise3D.h"

namespace {

TEST(PerlinNoise3D, PermIsAPermutationWithTheFixedBeginningAndEnd) {
    std::vector<int> values(PerlinNoise3D::perm, PerlinNoise3D::perm + 256);
    const std::vector<int> begin{225, 155, 210, 108, 175, 199, 221, 144, 203, 116, 70, 213, 69, 158, 33, 252};
    const std::vector<int> end{0, 216, 186, 60, 83, 105, 97, 204, 52};
    EXPECT_TRUE(std::equal(begin.begin(), begin.end(), values.begin()));
    EXPECT_TRUE(std::equal(end.begin(), end.end(), values.end() - static_cast<long>(end.size())));
    std::sort(values.begin(), values.end());
    for (int i = 0; i < 256; ++i) ASSERT_EQ(values[i], i) << "every number 0..255 exactly once";
}

TEST(PerlinNoise3D, PseudoRandomizeHasTheFixedValuesAndItsRunOfPointTwo) {
    const float* t = PerlinNoise3D::pseudo_randomize;
    const std::vector<float> begin{0.13f, 0.634f, 0.97f, 0.12f, 0.02f, 0.97f, 0.08f, 0.29f,
                                   0.64f, 0.84f,  0.33f, 0.7f,  1.0f,  0.42f, 0.265f, 0.62f};
    for (size_t i = 0; i < begin.size(); ++i) EXPECT_EQ(t[i], begin[i]) << i;
    EXPECT_EQ(t[255], 0.242f);
    int point_two = 0, point_two_in_run = 0;
    for (int i = 0; i < 256; ++i) {
        EXPECT_GE(t[i], 0.02f) << i;
        EXPECT_LE(t[i], 1.0f) << i;
        if (t[i] == 0.2f) {
            ++point_two;
            if (i >= 82 && i <= 111) ++point_two_in_run;
        }
    }
    EXPECT_EQ(point_two, 46);
    EXPECT_GT(point_two_in_run, 15) << "most of the 30 entries 82..111 are 0.2";
}

// Every entry of both tables is part of the save format; these weighted sums catch a changed or
// swapped entry that the pinned terrain column might not show.
TEST(PerlinNoise3D, TablesKeepTheirPinnedContent) {
    long perm_sum = 0;
    double pr_sum = 0.0, pr_weighted = 0.0;
    for (int i = 0; i < 256; ++i) {
        perm_sum += static_cast<long>(i) * PerlinNoise3D::perm[i];
        pr_sum += PerlinNoise3D::pseudo_randomize[i];
        pr_weighted += static_cast<double>(i) * PerlinNoise3D::pseudo_randomize[i];
    }
    EXPECT_EQ(perm_sum, 4129032);
    // Sums of the float entries in double precision; a change of 0.001 in one entry moves them by
    // at least 1e-3, far beyond the tolerance.
    EXPECT_NEAR(pr_sum, 109.60100010223687, 1e-9);
    EXPECT_NEAR(pr_weighted, 13571.367001587525, 1e-7);
}

TEST(PerlinNoise3D, DrawsAndStoresTheSeedWhenAbsentAndReusesItAfter) {
    ScopedSettings settings;
    Random::InitState(7);
    const int expected = Random::Range(0, 256);
    Random::InitState(7);
    PerlinNoise3D first(0.02f);
    ASSERT_TRUE(Settings::HasKey("Perlin3D"));
    EXPECT_EQ(Settings::GetInt("Perlin3D"), expected);
    EXPECT_EQ(first.rand_coef1, PerlinNoise3D::pseudo_randomize[expected]);
    EXPECT_EQ(first.rand_coef2, PerlinNoise3D::pseudo_randomize[255 - expected]);

    // The second noise finds the key: no draw, the same gradients, only the scale differs.
    const Random::State before = Random::GetState();
    PerlinNoise3D second(0.025f);
    EXPECT_EQ(Random::GetState(), before);
    for (int i = 0; i < 256; ++i) ASSERT_EQ(second.gradients[i], first.gradients[i]) << i;
    EXPECT_EQ(second.scale, 0.025f);
}

// A stored seed is used as it is, 0 included (the key's presence decides, not its value); one
// outside 0..255 wraps into range instead of indexing past the tables.
TEST(PerlinNoise3D, UsesTheStoredSeedWrappedIntoTheTable) {
    struct Case {
        int stored;
        int used;
    };
    for (Case c : {Case{77, 77}, Case{0, 0}, Case{255, 255}, Case{300, 44}, Case{-1, 255}}) {
        ScopedSettings settings;
        Settings::SetInt("Perlin3D", c.stored);
        const Random::State before = Random::GetState();
        PerlinNoise3D noise(1.0f);
        EXPECT_EQ(Random::GetState(), before) << c.stored;
        EXPECT_EQ(Settings::GetInt("Perlin3D"), c.stored) << "the store is left as it was";
        EXPECT_EQ(noise.rand_coef1, PerlinNoise3D::pseudo_randomize[c.used]) << c.stored;
        EXPECT_EQ(noise.rand_coef2, PerlinNoise3D::pseudo_randomize[255 - c.used]) << c.stored;
    }
}

TEST(PerlinNoise3D, GradientsAreUnitVectorsOnTheSeedsSpiral) {
    ScopedSettings settings;
    Settings::SetInt("Perlin3D", 200);
    PerlinNoise3D noise(1.0f);
    const float c1 = PerlinNoise3D::pseudo_randomize[200];
    const float c2 = PerlinNoise3D::pseudo_randomize[55];
    for (int i = 0; i < 256; ++i) {
        const float p = PerlinNoise3D::pseudo_randomize[i];
        const Vector3 g = noise.gradients[i];
        EXPECT_FLOAT_EQ(g.z, 1.0f - 2.0f * c1 * p) << i;
        EXPECT_NEAR(g.magnitude(), 1.0f, 1e-5f) << i;
        // The angle around z is 2 pi c2 p.
        const float theta = 6.2831855f * c2 * p;
        const float r = std::sqrt(1.0f - g.z * g.z);
        EXPECT_NEAR(g.x, r * std::cos(theta), 1e-6f) << i;
        EXPECT_NEAR(g.y, r * std::sin(theta), 1e-6f) << i;
    }
}

TEST(PerlinNoise3D, IsExactlyZeroAtEveryLatticePoint) {
    ScopedSettings settings;
    Settings::SetInt("Perlin3D", 13);
    PerlinNoise3D noise(0.02f);
    const int points[][3] = {{0, 0, 0}, {1, 2, 3}, {-1, -7, 4}, {255, 256, -300}, {1000, -1000, 17}, {-256, 0, 511}};
    for (const auto& p : points) {
        EXPECT_EQ(noise.PerlinNoise(static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])), 0.0f)
            << p[0] << " " << p[1] << " " << p[2];
    }
    EXPECT_EQ(noise.Noise(0.0f, 0.0f, 0.0f), 0.5f);
    // 50 cells at scale 0.02 is one lattice step.
    EXPECT_EQ(noise.Noise(50.0f, -100.0f, 150.0f), 0.5f);
}

TEST(PerlinNoise3D, IsTheTrilinearBlendOfTheEightCornerDots) {
    ScopedSettings settings;
    Settings::SetInt("Perlin3D", 99);
    PerlinNoise3D noise(1.0f);
    // A point in the lattice cell (-2, 3, -1): the lower corner comes from floor, not truncation.
    const float x = -1.75f, y = 3.5f, z = -0.25f;
    const int ix = -2, iy = 3, iz = -1;
    const float fx = x - ix, fy = y - iy, fz = z - iz;
    auto dot = [&](int cx, int cy, int cz) {
        return noise.Lattice(ix + cx, iy + cy, iz + cz, fx - cx, fy - cy, fz - cz);
    };
    auto lerp = [](float a, float b, float t) { return a + (b - a) * t; };
    const float wx = PerlinNoise3D::Smooth(fx), wy = PerlinNoise3D::Smooth(fy), wz = PerlinNoise3D::Smooth(fz);
    const float low = lerp(lerp(dot(0, 0, 0), dot(1, 0, 0), wx), lerp(dot(0, 1, 0), dot(1, 1, 0), wx), wy);
    const float high = lerp(lerp(dot(0, 0, 1), dot(1, 0, 1), wx), lerp(dot(0, 1, 1), dot(1, 1, 1), wx), wy);
    EXPECT_FLOAT_EQ(noise.PerlinNoise(x, y, z), lerp(low, high, wz));
    EXPECT_NE(noise.PerlinNoise(x, y, z), 0.0f);
    // The hash wraps negative lattice coordinates through the table.
    EXPECT_EQ(PerlinNoise3D::Index(-1, 0, 0), PerlinNoise3D::Index(255, 0, 0));
    const int16_t* perm = PerlinNoise3D::perm;
    EXPECT_EQ(PerlinNoise3D::Index(3, -2, 7), perm[(3 + perm[(-2 + perm[7]) & 255]) & 255]);
}

TEST(PerlinNoise3D, IsContinuousAcrossNegativeLatticePlanes) {
    ScopedSettings settings;
    Settings::SetInt("Perlin3D", 5);
    PerlinNoise3D noise(1.0f);
    // Truncating instead of flooring would jump here.
    const float eps = 1e-3f;
    for (float plane : {-1.0f, -2.0f, -5.0f}) {
        EXPECT_NEAR(noise.PerlinNoise(plane - eps, 0.3f, 0.6f), noise.PerlinNoise(plane + eps, 0.3f, 0.6f), 1e-2f);
        EXPECT_NEAR(noise.PerlinNoise(0.3f, plane - eps, 0.6f), noise.PerlinNoise(0.3f, plane + eps, 0.6f), 1e-2f);
        EXPECT_NEAR(noise.PerlinNoise(0.3f, 0.6f, plane - eps), noise.PerlinNoise(0.3f, 0.6f, plane + eps), 1e-2f);
    }
}

}  // namespace
