// AutoplayRunTest.cpp -- the --autoplay mode through the entry point: it plays, reports and saves.
#include <gtest/gtest.h>

#include "tests/app/GameRun.h"

// Runs autoplay headless for 240 game seconds from a fixed seed, then checks that the report shows
// at least one summon, catch and fight, and that its totals agree. A second test covers rejected
// durations.
TEST(AutoplayRun, PlaysTheLoopForItsSecondsAndReportsEveryCounter) {
    TempDir dir("autoplay");
    const std::string report = dir / "r.json";
    ASSERT_EQ(RunGame({"--headless", "--new-game", "3", "--seed", "1", "--save-dir", dir / "save", "--autoplay", "240",
                       "--report", report}),
              0);
    const nlohmann::json j = ReadJson(report);
    EXPECT_GE(j["game_seconds"].get<double>(), 240.0);
    EXPECT_LT(j["game_seconds"].get<double>(), 260.0) << "loading plus the seconds asked for";
    EXPECT_GE(j["summons"].get<long long>(), 1) << "a caught creature was summoned";
    EXPECT_GE(j["catches"].get<long long>(), 1);
    EXPECT_GE(j["fights_total"].get<long long>(), 1);
    // The fights are reported by outcome as well as in total, so the outcomes must sum to that
    // total.
    long long by_outcome = 0;
    for (const auto& [outcome, n] : j["fights"].items()) {
        EXPECT_GE(n.get<long long>(), 0) << outcome;
        by_outcome += n.get<long long>();
    }
    EXPECT_EQ(by_outcome, j["fights_total"].get<long long>());
    for (const char* key : {"evolves", "revives", "balls", "catch_attempts"}) EXPECT_GE(j[key].get<long long>(), 0) << key;
    // Unlike the counters above, which may be zero, an award that is listed must have been given
    // at least once.
    for (const auto& [name, n] : j["awards"].items()) EXPECT_GT(n.get<long long>(), 0) << name;
    EXPECT_TRUE(j["controls_restored"].get<bool>());
}

// Zero, a negative number and a word must each end with exit code 2.
TEST(AutoplayRun, RefusesABadSecondsCount) {
    for (const char* bad : {"0", "-3", "ten"}) EXPECT_EQ(RunGame({"--headless", "--autoplay", bad}), 2) << bad;
}
