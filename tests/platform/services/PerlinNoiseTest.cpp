// PerlinNoiseTest.cpp -- range, lattice values, smoothness and repeatability of the 2D noise.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/services/PerlinNoise.h"
#include "platform/services/Random.h"

namespace {

TEST(PerlinNoise, StaysWithinZeroAndOneAndUsesTheRange) {
    Random::InitState(4242);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float x = Random::Range(-1000.0f, 1000.0f);
        const float y = Random::Range(-1000.0f, 1000.0f);
        const float v = PerlinNoise(x, y);
        ASSERT_GE(v, 0.0f) << x << "," << y;
        ASSERT_LE(v, 1.0f) << x << "," << y;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Gradient noise spends most of its time near 0.5 but reaches well out to both sides.
    EXPECT_LT(lo, 0.2f);
    EXPECT_GT(hi, 0.8f);
}

TEST(PerlinNoise, IsExactlyHalfAtLatticePoints) {
    for (int x = -300; x <= 300; x += 7)
        for (int y = -300; y <= 300; y += 11)
            ASSERT_EQ(PerlinNoise(static_cast<float>(x), static_cast<float>(y)), 0.5f) << x << "," << y;
}

TEST(PerlinNoise, SmallStepGivesSmallChange) {
    Random::InitState(99);
    for (int i = 0; i < 20000; ++i) {
        const float x = Random::Range(-500.0f, 500.0f);
        const float y = Random::Range(-500.0f, 500.0f);
        const float v = PerlinNoise(x, y);
        // The slope of the raw noise stays below 4 per unit on either axis, so a step of 0.001
        // changes the mapped value (half the raw one) by less than 0.002; 0.005 leaves room
        // for float rounding of the coordinates.
        ASSERT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - v), 0.005f) << x << "," << y;
        ASSERT_LT(std::fabs(PerlinNoise(x, y + 0.001f) - v), 0.005f) << x << "," << y;
    }
}

TEST(PerlinNoise, IsContinuousAcrossCellBorders) {
    // The two cells either side of an integer line agree on it.
    for (float y : {0.25f, 0.5f, 3.75f, -2.5f}) {
        for (int x = -5; x <= 5; ++x) {
            const float left = PerlinNoise(static_cast<float>(x) - 1e-4f, y);
            const float right = PerlinNoise(static_cast<float>(x) + 1e-4f, y);
            EXPECT_LT(std::fabs(left - right), 1e-3f) << x << "," << y;
        }
    }
}

TEST(PerlinNoise, RepeatsForTheSamePointAndVariesBetweenPoints) {
    EXPECT_EQ(PerlinNoise(12.34f, -56.78f), PerlinNoise(12.34f, -56.78f));
    int distinct = 0;
    float last = PerlinNoise(0.5f, 0.5f);
    for (int i = 1; i < 50; ++i) {
        const float v = PerlinNoise(0.5f + static_cast<float>(i) * 1.37f, 0.5f);
        distinct += v != last ? 1 : 0;
        last = v;
    }
    EXPECT_GT(distinct, 45);
}

TEST(PerlinNoise, PinnedValuesKeepTheWorldsTheSame) {
    // Terrain is regenerated from its seeds on every load, so the noise must not drift between
    // builds: these are its values with our permutation table. At the centre of cell (0, 0) the
    // four corner gradients give 0.5 + n / 2 = 0.3125 exactly.
    struct Case {
        float x, y, value;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 0.3125f},
        {12.34f, -56.78f, 0.621993601f},
        {-3.25f, 7.75f, 0.508036613f},
        {100.1f, 200.2f, 0.386881948f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(PerlinNoise(c.x, c.y), c.value) << c.x << "," << c.y;
}

TEST(PerlinNoise, ExtremeArgumentsAnswerInsideTheRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(PerlinNoise(nan, 1.5f), 0.5f);
    EXPECT_EQ(PerlinNoise(0.5f, inf), 0.5f);
    EXPECT_EQ(PerlinNoise(-inf, -inf), 0.5f);
    // Beyond 2^24 a float holds only integers: every such x is a lattice line.
    EXPECT_EQ(PerlinNoise(3e9f, 7.0f), 0.5f);
    const float far = PerlinNoise(-3e30f, 0.3f);
    EXPECT_GE(far, 0.0f);
    EXPECT_LE(far, 1.0f);
}

}  // namespace
