// BattleAwardsTest.cpp -- the first award's count per d, the second award's draw, its count, the bounds.
#include <gtest/gtest.h>

#include "creatures/BattleAwards.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/services/Random.h"

namespace {

// Each call builds its own sprite, so a later pointer comparison tells whether an award carries
// the sprite of its own entry. The picture's content plays no part.
std::shared_ptr<Sprite> Pic() { return Sprite::Create(std::make_shared<Texture2D>(2, 2)); }

// The maximum comes before the minimum, in the member order of AwardStruct: Entry("Coins", 50, 60,
// 20) means 20 up to 60. Passing sprite = false leaves the pointer null, which makes the entry
// unusable for the second award.
AwardStruct Entry(const char* name, float chance, int max, int min, bool sprite = true) {
    return AwardStruct{name, sprite ? Pic() : nullptr, chance, max, min};
}

// Every entry here has a sprite and a chance above zero, so what a test sees excluded is excluded
// by d alone.
BattleAwards::Table Mixed() {
    return {Entry("Gift", 30, 2, 1), Entry("Eggs", 40, 4, 1), Entry("Coins", 50, 60, 20), Entry("Balls", 60, 6, 2)};
}

}  // namespace

TEST(BattleAwards, FirstCountPerDifference) {
    struct Case {
        int min, max;
        long long d;
        int count;
    };
    // With min 5 and max 10, d = 3 gives 5 + 3 = 8, while d = 9 would give 14 and is cut to 10. At
    // d = -9 the sum is -4 and is raised to 1, whereas d = 0 may go down to 0.
    const Case cases[] = {
        {5, 10, 3, 8},  {5, 10, 9, 10},  // d > 0: min + d held at max
        {5, 10, 0, 4},  {1, 10, 0, 0},  {0, 10, 0, 0},   // d = 0: min - 1, never below 0
        {5, 10, -2, 3}, {5, 10, -9, 1},  // d < 0: min + d, at least 1
    };
    for (const Case& c : cases) {
        AwardStruct a{"Points", Pic(), 100, c.max, c.min};
        const Award first = BattleAwards::First(a, c.d);
        EXPECT_EQ(first.count, c.count) << "min " << c.min << " d " << c.d;
        EXPECT_EQ(first.name_of_award, "Points");
        EXPECT_EQ(first.sprite_of_award, a.sprite_of_award);
    }
}

TEST(BattleAwards, WeakerOpponentNeverGivesGiftOrEggsAndAlwaysTheMinimum) {
    const BattleAwards::Table t = Mixed();
    // The fixed seed makes the 2000 draws repeatable, so a failure comes back on the next run.
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const Award a = BattleAwards::Second(t, -3);
        // A fatal check, because the next line treats every name other than Coins as Balls and
        // would report a misleading count for a wrong entry.
        ASSERT_TRUE(a.name_of_award == "Coins" || a.name_of_award == "Balls") << a.name_of_award;
        EXPECT_EQ(a.count, a.name_of_award == "Coins" ? 20 : 2);
    }
}

TEST(BattleAwards, SecondCountRangesByDifference) {
    const BattleAwards::Table t = Mixed();
    Random::InitState(12);
    bool gift_seen = false, coins_bonus_seen = false;
    for (int i = 0; i < 4000; ++i) {
        for (long long d : {0LL, 1LL, 2LL}) {
            const Award a = BattleAwards::Second(t, d);
            // Names are unique within the table, so the lookup finds one entry. An empty award
            // matches nothing and stops at the assertion below, before the pointer is read.
            const AwardStruct* e = nullptr;
            for (const AwardStruct& s : t)
                if (s.name_of_award == a.name_of_award) e = &s;
            ASSERT_TRUE(e) << "an entry of the table";
            // The upper bound is exclusive. At d = 1 these bounds stand as they are, so Coins give
            // 20..59 and Gift, with [1, 2), gives exactly 1.
            int lo = e->count_of_award_min, hi = e->count_of_award_max;   // [lo, hi)
            // Half the minimum comes off the top, in integer division: Coins end below 60 - 10 =
            // 50 and Balls below 6 - 1 = 5. For Gift and Eggs 1 / 2 is 0, so their range stays
            // whole.
            if (d == 0) hi = e->count_of_award_max - e->count_of_award_min / 2;
            // Both ends move up by the minimum: Coins become [40, 80) and Balls [4, 8). Gift is
            // left out and stays at 1.
            if (d == 2 && a.name_of_award != "Gift") lo += e->count_of_award_min, hi += e->count_of_award_min;
            EXPECT_GE(a.count, lo) << a.name_of_award << " d " << d;
            EXPECT_LT(a.count, hi) << a.name_of_award << " d " << d;
            gift_seen |= d == 2 && a.name_of_award == "Gift";
            // A plain Coins draw ends at 59, so a count of 60 or more shows that the top of the
            // range has moved as well.
            coins_bonus_seen |= d == 2 && a.name_of_award == "Coins" && a.count >= 60;
        }
    }
    EXPECT_TRUE(gift_seen);
    EXPECT_TRUE(coins_bonus_seen) << "d = 2 adds the minimum beyond the drawn range";
}

TEST(BattleAwards, ChanceZeroNeverPicksAndATableWithoutSpritesEndsWithNoAward) {
    Random::InitState(13);
    BattleAwards::Table t = {Entry("Coins", 0, 60, 20), Entry("Balls", 100, 6, 2), Entry("Eggs", 0, 4, 1),
                             Entry("Points", 0, 3, 1)};
    for (int i = 0; i < 500; ++i) EXPECT_EQ(BattleAwards::Second(t, 1).name_of_award, "Balls");

    // Picked every pass but never with a sprite: the passes are bounded.
    t = {Entry("Coins", 100, 60, 20, false), Entry("Balls", 100, 6, 2, false), Entry("Eggs", 0, 4, 1),
         Entry("Gift", 100, 2, 1)};
    // A negative d rules out Gift and Eggs, and the other two have no sprite. Gift is the one
    // entry with both a sprite and a chance, so an empty result also shows that it was not used as
    // a fallback.
    const Award none = BattleAwards::Second(t, -1);
    EXPECT_EQ(none.name_of_award, "");
    EXPECT_EQ(none.count, 0);
    EXPECT_FALSE(BattleAwards::CheckTable(t).empty()) << "only Gift and Eggs usable: the weaker case has nothing";
}

TEST(BattleAwards, TableCheck) {
    EXPECT_EQ(BattleAwards::CheckTable(Mixed()), "");
    // Each entry fails for one reason: Coins and Gift lack a sprite, Balls have chance 0 and Eggs
    // a negative chance. The check must therefore look at both fields.
    BattleAwards::Table none = {Entry("Coins", 50, 1, 1, false), Entry("Balls", 0, 1, 1), Entry("Eggs", -5, 1, 1),
                                Entry("Gift", 50, 1, 1, false)};
    EXPECT_NE(BattleAwards::CheckTable(none), "");
}

TEST(BattleAwards, ShuffledOrderIsAPermutation) {
    Random::InitState(14);
    for (int i = 0; i < 200; ++i) {
        std::array<int, 4> o = BattleAwards::CreateIntMassiv();
        // Sorting the order gives 0, 1, 2, 3 exactly when each index occurs once; a repeated or
        // lost index would leave a table entry without its turn.
        std::sort(o.begin(), o.end());
        EXPECT_EQ(o, (std::array<int, 4>{0, 1, 2, 3}));
    }
}
