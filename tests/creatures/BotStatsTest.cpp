// BotStatsTest.cpp -- a bot creature's stats: the sum drawn, the evolve rules, the split.
#include <algorithm>
#include <array>
#include <set>

#include <gtest/gtest.h>

#include "creatures/BotsCharactersInWorld.h"
#include "platform/services/Random.h"

namespace {

// The target sum as the first draws give it, worked out independently of createStats.
int DrawnSum(const std::array<int, 3>& m) {
    // The three values are the low, middle and high sums around which the draws are centred.
    const int lo = m[0], mean = m[1], hi = m[2];
    int b = 0;
    // The upper bound of Range is exclusive, so the middle is taken one time in three, and the
    // second draw splits the rest evenly between high and low. The order and bounds of these calls
    // must match createStats, or the same seed yields another sum.
    if (Random::Range(0, 3) == 0)
        b = Random::Range(mean - mean / 2, mean + mean / 2);
    else if (Random::Range(0, 2) != 0)
        b = Random::Range(hi - mean / 2, hi + lo / 2);
    else
        b = Random::Range(lo - mean / 2, lo + mean / 2);
    // Three is the smallest sum that leaves one point for each of the three stats.
    return std::max(b, 3);
}

struct Outcome {
    std::set<int> sums;
    int evolved_12_15 = 0, plain_12_15 = 0;
};

Outcome DrawMany(const std::array<int, 3>& m) {
    Outcome out;
    for (uint64_t seed = 1; seed <= 10000; ++seed) {
        Random::InitState(seed);
        const int b = DrawnSum(m);
        // Seeding again rewinds the generator, so createStats sees the very draws that DrawnSum
        // has just used.
        Random::InitState(seed);
        const MobletStats s = BotsCharactersInWorld::createStats(m);
        const int sum = s.GetSummStats();
        EXPECT_EQ(sum, b) << "seed " << seed;
        // An evolved creature has at least 1 + 3 = 4 in each stat, 12 in total, which is why no
        // sum below 12 can evolve.
        const int least = s.GetEvolveStatus() ? 1 + MobletStats::kEvolveBonus : 1;
        EXPECT_GE(std::min({s.attack, s.health, s.speed}), least) << "seed " << seed;
        if (b >= 17) EXPECT_TRUE(s.GetEvolveStatus()) << "b " << b;
        if (b == 16 || b < 12) EXPECT_FALSE(s.GetEvolveStatus()) << "b " << b;
        // The conditional selects which counter is incremented, so a sum of 12..15 adds to exactly
        // one of the two.
        if (b >= 12 && b <= 15) ++(s.GetEvolveStatus() ? out.evolved_12_15 : out.plain_12_15);
        out.sums.insert(sum);
        // One failing seed is enough; without the break a broken rule would print thousands of
        // messages.
        if (::testing::Test::HasFailure()) break;
    }
    return out;
}

}  // namespace

TEST(BotStats, EmptyRosterDrawsThreeToSixNeverEvolved) {
    // The middle draw gives 2..5, the high one 4..6 and the low one 1..4. Raised to at least 3,
    // they cover 3..6.
    const Outcome o = DrawMany({3, 4, 6});
    EXPECT_EQ(o.sums, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(o.evolved_12_15 + o.plain_12_15, 0);
}

TEST(BotStats, SumsEqualTheDrawAndFollowTheEvolveRules) {
    // Medians whose draws cross 12..15, land on 16 and go past 17.
    for (const std::array<int, 3> m : {std::array<int, 3>{8, 14, 20}, {12, 16, 18}, {20, 30, 45}}) {
        SCOPED_TRACE(m[1]);
        const Outcome o = DrawMany(m);
        if (m[1] == 14) {
            // With medians 8, 14 and 20, about 2600 of the 10000 sums fall in 12..15, so each half
            // expects some 1300 and 500 leaves a wide margin.
            EXPECT_GT(o.evolved_12_15, 500) << "half of 12..15 evolve";
            EXPECT_GT(o.plain_12_15, 500);
            EXPECT_TRUE(o.sums.count(16));
        }
    }
}

TEST(BotStats, HugeStoredSumsNeitherOverflowNorGoBelowThree) {
    Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        // Here mean + mean / 2 is 3150000000, beyond the int range, so the bounds cannot be
        // computed in plain int.
        const MobletStats s = BotsCharactersInWorld::createStats({2000000000, 2100000000, 2147483647});
        EXPECT_GE(s.GetSummStats(), 3);
        EXPECT_GE(std::min({s.attack, s.health, s.speed}), 1);
    }
}
