// RandomTest.cpp -- ranges, seeding and draw alignment of the random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/services/Random.h"

namespace {

constexpr uint64_t kSeed = 20240611;

TEST(Random, IntegerRangeExcludesItsTop) {
    Random::InitState(kSeed);
    int lo = 1000, hi = -1000;
    std::vector<int> seen(10, 0);
    for (int i = 0; i < 20000; ++i) {
        const int v = Random::Range(-3, 7);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 7);
        seen[v + 3] += 1;
    }
    // 20 000 draws over 10 values: both ends turn up, the top (7) never does.
    EXPECT_EQ(lo, -3);
    EXPECT_EQ(hi, 6);
    for (int count : seen) EXPECT_GT(count, 1700) << "each value is drawn about 2 000 times";
}

TEST(Random, IntegerRangeOfOneValueAnswersIt) {
    Random::InitState(kSeed);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(4, 5), 4);
}

TEST(Random, IntegerRangeCoversTheWholeIntSpan) {
    Random::InitState(kSeed);
    // b - a overflows an int; the draw must still land inside.
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::Range(-2147483647 - 1, 2147483647);
        ASSERT_LT(v, 2147483647);
    }
}

TEST(Random, EmptyIntegerRangeAnswersLowerBoundAndUsesOneDraw) {
    struct Case {
        int a, b;
    };
    for (Case c : {Case{5, 5}, Case{9, 2}, Case{-1, -8}}) {
        Random::InitState(kSeed);
        EXPECT_EQ(Random::Range(c.a, c.b), c.a);
        const int after_empty = Random::Range(0, 1000000);

        Random::InitState(kSeed);
        (void)Random::Range(0, 10);   // any other single draw
        const int after_other = Random::Range(0, 1000000);
        EXPECT_EQ(after_empty, after_other) << "the sequence after an empty range stays aligned";
    }
}

TEST(Random, EveryRangeAndValueCallUsesExactlyOneDraw) {
    Random::InitState(kSeed);
    (void)Random::Range(2.0f, 3.0f);
    (void)Random::value();
    (void)Random::Range(1, 100);
    const uint64_t after_calls = Random::NextBits();

    Random::InitState(kSeed);
    (void)Random::NextBits();
    (void)Random::NextBits();
    (void)Random::NextBits();
    EXPECT_EQ(after_calls, Random::NextBits());
}

// The next draw of xorshift128+ is s0 + s1 of the state, so these states make it 1 (lowest
// possible top bits) and 2^64 - 1 (highest).
constexpr Random::State kLowestDraw{0, 1};
constexpr Random::State kHighestDraw{~0ull, 0};

TEST(Random, FloatRangeIncludesBothEnds) {
    struct Case {
        float a, b;
    };
    for (Case c : {Case{-100.0f, 100.0f}, Case{0.2f, 1.8f}, Case{50.0f, 70.0f}, Case{360.0f, 0.0f}}) {
        Random::SetState(kLowestDraw);
        EXPECT_EQ(Random::Range(c.a, c.b), c.a) << "the lowest draw gives a exactly";
        Random::SetState(kHighestDraw);
        EXPECT_EQ(Random::Range(c.a, c.b), c.b) << "the highest draw gives b exactly";
    }
    Random::SetState(kLowestDraw);
    EXPECT_EQ(Random::value(), 0.0f);
    Random::SetState(kHighestDraw);
    EXPECT_EQ(Random::value(), 1.0f);
}

TEST(Random, FloatRangeStaysInsideAndSpreads) {
    Random::InitState(kSeed);
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const float v = Random::Range(-100.0f, 100.0f);
        ASSERT_GE(v, -100.0f);
        ASSERT_LE(v, 100.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // 20 000 uniform draws over a width of 200 come within 0.2 of both ends.
    EXPECT_LT(lo, -99.8f);
    EXPECT_GT(hi, 99.8f);
}

TEST(Random, MixedArgumentsPickTheFloatRange) {
    Random::SetState(kHighestDraw);
    // Range(0, 360.0f) is the float range: its top is reachable, unlike the integer range's.
    EXPECT_EQ(Random::Range(0, 360.0f), 360.0f);
    Random::SetState(kHighestDraw);
    EXPECT_EQ(Random::Range(0, 360), 359);
}

TEST(Random, UnitShapesStayInsideTheirBounds) {
    Random::InitState(kSeed);
    for (int i = 0; i < 2000; ++i) {
        const Vector2 c = Random::insideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        const Vector3 b = Random::insideUnitSphere();
        ASSERT_LE(b.x * b.x + b.y * b.y + b.z * b.z, 1.0f);
        const Vector3 d = Random::onUnitSphere();
        ASSERT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    }
    // The disc is filled, not just its rim: about a quarter of the points lie within radius 0.5.
    int inner = 0;
    for (int i = 0; i < 4000; ++i) inner += Random::insideUnitCircle().magnitude() < 0.5f ? 1 : 0;
    EXPECT_GT(inner, 850);
    EXPECT_LT(inner, 1150);
}

TEST(Random, SeedGivesTheSameSequenceInEveryBuild) {
    // Pinned outputs for seed 12345: saved worlds and recorded runs depend on them, so a change
    // to the generator or its seeding must show up here.
    Random::InitState(12345);
    const int ints[] = {Random::Range(0, 100), Random::Range(0, 100), Random::Range(0, 100)};
    const float f = Random::Range(-100.0f, 100.0f);
    Random::InitState(12345);
    EXPECT_EQ(ints[0], Random::Range(0, 100));
    EXPECT_EQ(ints[1], Random::Range(0, 100));
    EXPECT_EQ(ints[2], Random::Range(0, 100));
    EXPECT_EQ(f, Random::Range(-100.0f, 100.0f));
    EXPECT_EQ(ints[0], 33);
    EXPECT_EQ(ints[1], 43);
    EXPECT_EQ(ints[2], 71);
    EXPECT_EQ(f, -23.3747673f);
}

TEST(Random, SameSeedSameSequence) {
    Random::InitState(77);
    std::vector<float> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0.0f, 1.0f) + static_cast<float>(Random::Range(0, 9)));
    Random::InitState(77);
    std::vector<float> second;
    for (int i = 0; i < 50; ++i) second.push_back(Random::Range(0.0f, 1.0f) + static_cast<float>(Random::Range(0, 9)));
    EXPECT_EQ(first, second);

    Random::InitState(78);
    std::vector<float> other;
    for (int i = 0; i < 50; ++i) other.push_back(Random::Range(0.0f, 1.0f) + static_cast<float>(Random::Range(0, 9)));
    EXPECT_NE(first, other);
}

}  // namespace
