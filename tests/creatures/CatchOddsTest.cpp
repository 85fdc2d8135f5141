// CatchOddsTest.cpp -- the catch chances over many seeded rolls, and the panel's words.
#include <cmath>

#include <gtest/gtest.h>

#include "creatures/CatchOdds.h"
#include "platform/services/Random.h"

namespace {

TEST(CatchOdds, ChancesMatchTheInfoPanelOverTwoThousandRolls) {
    struct Case {
        bool first, evolved;
        double chance;
    };
    const Case cases[] = {{true, false, 1.0}, {true, true, 0.5}, {false, false, 0.5}, {false, true, 0.25}};
    constexpr int kRolls = 2000;
    for (const Case& c : cases) {
        // Seeding inside the loop makes each case independent of its place in the table.
        Random::InitState(2024);
        int caught = 0;
        for (int i = 0; i < kRolls; ++i) caught += CatchOdds::Roll(c.first, c.evolved) ? 1 : 0;
        // Within 3.5 standard deviations of a fair coin of that chance (about +-0.04 at 50 %).
        const double sd = std::sqrt(c.chance * (1.0 - c.chance) / kRolls);
        EXPECT_NEAR(static_cast<double>(caught) / kRolls, c.chance, 3.5 * sd + 1e-9)
            << "first " << c.first << " evolved " << c.evolved;
    }
}

TEST(CatchOdds, TheSureFirstCatchUsesNoDraw) {
    Random::InitState(7);
    const Random::State before = Random::GetState();
    EXPECT_TRUE(CatchOdds::Roll(true, false));
    EXPECT_EQ(Random::GetState(), before);
    // The outcome is of no interest here; an uncertain roll must move the generator, which shows
    // that the state comparison can detect a draw.
    CatchOdds::Roll(false, false);
    EXPECT_NE(Random::GetState(), before);
}

// The panel shows the chances of a species that is not a first catch, the two rows with first =
// false in the roll test.
TEST(CatchOdds, PanelTextNamesTheFormsChance) {
    EXPECT_STREQ(CatchOdds::PanelText(false), "Chance to catch: 50%");
    EXPECT_STREQ(CatchOdds::PanelText(true), "Chance to catch: 25%");
}

}  // namespace
