// PerlinNoise2DTest.cpp -- the seeds "First1" and "First2" and the octave sum.
#include <gtest/gtest.h>

#include <optional>

#include "platform/services/PerlinNoise.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "worldgen/PerlinNoise2D.h"

namespace {

// Only the pair (0, 0), which absent keys also read, counts as "no seed": then a new pair is
// drawn from the random source and stored. Any other pair is kept as it is.
TEST(PerlinNoise2D, CreatesTheSeedPairOnlyWhenBothReadZero) {
    struct Case {
        // An empty optional leaves its key unset, so the first row tests absent keys and the
        // second tests stored zeros.
        std::optional<float> first1, first2;
        bool draws;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},
        {0.0f, 0.0f, true},
        {0.0f, 5.0f, false},
        {-3.5f, 0.0f, false},
        {42.25f, -17.0f, false},
    };
    for (const Case& c : cases) {
        ScopedSettings settings;
        if (c.first1) Settings::SetFloat("First1", *c.first1);
        if (c.first2) Settings::SetFloat("First2", *c.first2);
        // Drawing x and then y from a known state predicts the pair the constructor should draw.
        // The same seed is set again afterwards so that the constructor starts from the same point
        // in the sequence.
        Random::InitState(1234);
        const float drawn1 = Random::Range(-100.0f, 100.0f);
        const float drawn2 = Random::Range(-100.0f, 100.0f);
        Random::InitState(1234);
        const Random::State before = Random::GetState();

        PerlinNoise2D noise(0.02f);

        // The optionals are dereferenced only when no draw is expected, so a row with draws false
        // must give both values.
        const Vector2 expected = c.draws ? Vector2(drawn1, drawn2) : Vector2(*c.first1, *c.first2);
        EXPECT_EQ(noise.rand_vect2.x, expected.x);
        EXPECT_EQ(noise.rand_vect2.y, expected.y);
        EXPECT_EQ(noise.offset.x, expected.x);
        EXPECT_EQ(noise.offset.y, expected.y);
        EXPECT_EQ(Settings::GetFloat("First1"), expected.x);
        EXPECT_EQ(Settings::GetFloat("First2"), expected.y);
        // The generator state must be unchanged exactly when the stored pair is kept. This also
        // catches a draw whose result is thrown away, which the value checks above would miss.
        EXPECT_EQ(Random::GetState() == before, !c.draws);
    }
}

// The first noise finds no seeds, draws a pair and stores it; the second must read that pair back
// without touching the random source.
TEST(PerlinNoise2D, EveryNoiseSharesTheFirstDrawnOffset) {
    ScopedSettings settings;
    Random::InitState(99);
    PerlinNoise2D terrain(0.02f);
    const Random::State after_first = Random::GetState();
    PerlinNoise2D island(1.0f / 140.0f);
    EXPECT_EQ(Random::GetState(), after_first);
    EXPECT_EQ(island.offset.x, terrain.offset.x);
    EXPECT_EQ(island.offset.y, terrain.offset.y);
    // Without this check, two offsets left at zero would also count as equal.
    EXPECT_NE(terrain.offset.x, 0.0f);
}

TEST(PerlinNoise2D, StartsWithTheDefaultsAndTheGivenScale) {
    ScopedSettings settings;
    PerlinNoise2D noise(1.0f / 140.0f);
    EXPECT_EQ(noise.scale, 0.007142857f);
    EXPECT_EQ(noise.persistence, 0.5f);
    EXPECT_EQ(noise.octaves, 5);
}

// With scale 0 and a whole-number offset every octave samples a lattice point, where the platform
// noise is exactly 0.5; the sum is then 0.5 * (1 + p + p^2 + ...), unnormalised.
TEST(PerlinNoise2D, SumsOctavesWithoutNormalising) {
    struct Case {
        int octaves;
        float persistence;
        float expected;
    };
    const Case cases[] = {
        {0, 0.5f, 0.0f},        // fewer than one octave gives 0
        {-2, 0.5f, 0.0f},
        {1, 0.5f, 0.5f},
        {4, 0.5f, 0.9375f},     // 0.5 * 1.875
        {3, 0.25f, 0.65625f},   // 0.5 * (1 + 0.25 + 0.0625)
    };
    ScopedSettings settings;
    // The pair must not be (0, 0), or the constructor would draw a fractional offset and leave the
    // lattice.
    Settings::SetFloat("First1", 3.0f);
    Settings::SetFloat("First2", -7.0f);
    for (const Case& c : cases) {
        PerlinNoise2D noise(0.0f);
        noise.SetOctaves(c.octaves);
        noise.SetPersistence(c.persistence);
        // Exact comparison works because every expected value is a short sum of powers of two,
        // such as 0.65625 = 21/32.
        EXPECT_EQ(noise.Noise(123.0f, -45.0f), c.expected) << c.octaves;
    }
}

TEST(PerlinNoise2D, DoublesTheFrequencyFromTheSecondOctaveOn) {
    ScopedSettings settings;
    Settings::SetFloat("First1", 12.5f);
    Settings::SetFloat("First2", -33.25f);
    PerlinNoise2D noise(1.0f / 140.0f);
    noise.SetOctaves(4);
    for (float x : {0.0f, 17.0f, -250.0f}) {
        const float y = x * 0.5f + 3.0f;
        // The offset is added after scaling, so later octaves double it too: at x = 0 the octaves
        // sample x at 12.5, 25, 50 and 100.
        const float sx = x * noise.scale + 12.5f, sy = y * noise.scale - 33.25f;
        // The weights 1, 0.5, 0.25 and 0.125 rely on the default persistence of 0.5, which this
        // test leaves unset.
        const float expected = PerlinNoise(sx, sy) + 0.5f * PerlinNoise(sx * 2, sy * 2) +
                               0.25f * PerlinNoise(sx * 4, sy * 4) + 0.125f * PerlinNoise(sx * 8, sy * 8);
        EXPECT_FLOAT_EQ(noise.Noise(x, y), expected) << x;
        EXPECT_GE(noise.Noise(x, y), 0.0f);
        // The bound is the sum of the four weights, reached only if every octave returned 1.
        EXPECT_LE(noise.Noise(x, y), 1.875f);
    }
}

}  // namespace
