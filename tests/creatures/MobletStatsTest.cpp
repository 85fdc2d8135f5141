// MobletStatsTest.cpp -- stat points, the evolution bonus, the stat sum and its stored text.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "creatures/MobletStats.h"
#include "platform/store/JsonUtility.h"

TEST(MobletStats, EvolvedConstructionAddsThreeToEachPoint) {
    struct Case {
        int attack, health, speed;
        bool evolved;
        int want_attack, want_health, want_speed, want_sum;
    };
    const Case cases[] = {
        {1, 2, 3, false, 1, 2, 3, 6},   // stored as given
        {1, 2, 3, true, 4, 5, 6, 15},   // +3 each: 6 + 9
        {0, 0, 0, true, 3, 3, 3, 9},
        {7, 0, 2, false, 7, 0, 2, 9},   // the sum is attack + speed + health
    };
    for (const Case& c : cases) {
        // The constructor takes the points before the bonus, and the getters return them with it.
        // The evolved flag itself is kept, so it can be read back later.
        const MobletStats stats(c.attack, c.health, c.speed, c.evolved);
        EXPECT_EQ(stats.GetAttack(), c.want_attack);
        EXPECT_EQ(stats.GetHealth(), c.want_health);
        EXPECT_EQ(stats.GetSpeed(), c.want_speed);
        EXPECT_EQ(stats.GetEvolveStatus(), c.evolved);
        EXPECT_EQ(stats.GetSummStats(), c.want_sum);
    }
}

TEST(MobletStats, PointsAndSumsStopAtTheIntLimits) {
    EXPECT_EQ(MobletStats::AddPoints(5, -2), 3);
    // Signed overflow is undefined in C++, so the sum has to be limited, not wrapped. In the
    // constructor case INT_MAX - 1 has room for one of the three bonus points and stops at
    // INT_MAX.
    EXPECT_EQ(MobletStats::AddPoints(INT_MAX, 3), INT_MAX);
    EXPECT_EQ(MobletStats::AddPoints(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(MobletStats(INT_MAX - 1, 0, 0, true).GetAttack(), INT_MAX);

    MobletStats huge;
    // The fields are set directly, as reading a stored text would do, without passing through the
    // constructor. The true sum is 4294967295, which must not wrap to a small or negative number.
    huge.attack = INT_MAX;
    huge.health = INT_MAX;
    huge.speed = 1;
    EXPECT_EQ(huge.GetSummStats(), INT_MAX);
    huge.attack = huge.health = huge.speed = INT_MIN;
    EXPECT_EQ(huge.GetSummStats(), INT_MIN);
}

TEST(MobletStats, WritesItsFieldsInDeclarationOrder) {
    const std::string text = R"({"is_Evolve":true,"attack":5,"health":6,"speed":7})";
    // Points 2, 3 and 4 are written as 5, 6 and 7, so the stored text already includes the bonus.
    // Key order matters because other tests compare whole stored texts.
    EXPECT_EQ(JsonUtility::ToJson(MobletStats(2, 3, 4, true)), text);

    // Had reading added the bonus again, attack would come back as 8, and each load and save would
    // raise it by another 3.
    MobletStats back;
    ASSERT_TRUE(JsonUtility::FromJson(text, back));
    EXPECT_TRUE(back.is_Evolve);
    EXPECT_EQ(back.attack, 5);  // read as stored: reading adds no bonus
    EXPECT_EQ(back.health, 6);
    EXPECT_EQ(back.speed, 7);
}
