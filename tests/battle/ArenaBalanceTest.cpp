// ArenaBalanceTest.cpp -- seeded harness fights for every pairing of kinds: every fight ends
// soundly, and the win rates stay those of docs/balance.md.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/ArenaHarness.h"
#include "tests/battle/HarnessFight.h"

namespace {

// One species per kind; the species of a kind share their numbers (content/fighters.json).
struct Kind {
    const char* name;
    const char* species;
};
const Kind kKinds[] = {{"mili", "Bee"}, {"medium", "Bulb"}, {"range", "Bat"}};

// Equal: 3/3/3 each. Gap: the opponent has 2 more of each, a stat sum 6 above the player's.
struct Setting {
    const char* name;
    MobletStats player, enemy;
};
const Setting kSettings[] = {{"equal", {3, 3, 3, false}, {3, 3, 3, false}},
                             {"gap 6", {3, 3, 3, false}, {5, 5, 5, false}}};

constexpr int kFights = 100;
// Win rates may move this many percentage points before the table must be looked at again.
constexpr double kTolerance = 5.0;

struct Pairing {
    int player_kind, enemy_kind, setting;
};

std::string Row(const Pairing& p) {
    return std::string("| ") + kKinds[p.player_kind].name + " | " + kKinds[p.enemy_kind].name + " | " +
           kSettings[p.setting].name + " |";
}

// The numbers after the row's three names: player wins, opponent wins, undecided (percent).
bool ReadRow(const std::string& key, double out[3]) {
    std::ifstream in(std::string(BLOCKWILD_CONTENT_DIR) + "/../docs/balance.md");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::istringstream rest(line.substr(key.size()));
        char bar = 0;
        for (int i = 0; i < 3; ++i)
            if (!(rest >> out[i] >> bar) || bar != '|') return false;
        return true;
    }
    return false;
}

void PrintTo(const Pairing& p, std::ostream* os) { *os << Row(p); }

class ArenaBalance : public ::testing::TestWithParam<Pairing> {};

TEST_P(ArenaBalance, FightsEndSoundlyAndWinRatesHold) {
    const Pairing p = GetParam();
    ArenaHarness h(ArenaGround::flat, 1);
    const Setting& s = kSettings[p.setting];
    const ArenaFighter player{Species(kKinds[p.player_kind].species), false, s.player};
    const ArenaFighter enemy{Species(kKinds[p.enemy_kind].species), false, s.enemy};
    int wins[3] = {0, 0, 0};   // player, opponent, undecided
    for (int k = 0; k < kFights; ++k) {
        const FightRecord r = h.RunFight(player, enemy, 1000 + static_cast<uint64_t>(k));
        SCOPED_TRACE("fight " + std::to_string(k));
        EXPECT_FALSE(r.non_finite);
        EXPECT_FALSE(r.fighter_left_behind);
        EXPECT_TRUE(r.winner != "none" || r.capped || r.left_arena) << "ended without a reason";
        EXPECT_EQ(r.capped, r.seconds >= ArenaReferee::kStalemateSeconds);
        EXPECT_FALSE(h.playerFighter());
        EXPECT_FALSE(h.enemyFighter());
        ++wins[r.winner == "players" ? 0 : (r.winner == "enemys" ? 1 : 2)];
    }
    double measured[3];
    char row[160];
    for (int i = 0; i < 3; ++i) measured[i] = 100.0 * wins[i] / kFights;
    std::snprintf(row, sizeof row, "%s %.0f | %.0f | %.0f |", Row(p).c_str(), measured[0], measured[1], measured[2]);
    std::printf("balance row: %s\n", row);
    double pinned[3];
    ASSERT_TRUE(ReadRow(Row(p), pinned)) << "docs/balance.md has no row " << Row(p) << "; measured: " << row;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(measured[i], pinned[i], kTolerance) << "measured: " << row;
}

std::vector<Pairing> AllPairings() {
    std::vector<Pairing> all;
    for (int s = 0; s < 2; ++s)
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) all.push_back({a, b, s});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ArenaBalance, ::testing::ValuesIn(AllPairings()),
                         [](const ::testing::TestParamInfo<Pairing>& info) {
                             const Pairing& p = info.param;
                             return std::string(kKinds[p.player_kind].name) + "_vs_" + kKinds[p.enemy_kind].name +
                                    (p.setting == 0 ? "_equal" : "_gap6");
                         });

}  // namespace
