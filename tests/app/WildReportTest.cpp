// WildReportTest.cpp -- the wild creatures' keys of a headless run's summary, and a throw from a script.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/app/GameRun.h"

namespace {

TEST(WildReport, NewGameReportsItsFirstWaveTheBagsBallsAndAnEmptyRoster) {
    TempDir dir("wild");
    {
        // Facing the first wild creature, then the action button: far off, so no catch starts.
        std::ofstream(dir / "look.txt") << "at 6 lookat Wild Bat\nat 6.5 key 47\nat 7 swipe 0.5 0.14 0.5 0.44 0.1\n";
    }
    ASSERT_EQ(RunGame({"--headless", "--new-game", "3", "--seed", "4", "--save-dir", dir / "save", "--input",
                       dir / "look.txt", "--report", dir / "r.json"}),
              0);
    const nlohmann::json r = ReadJson(dir / "r.json");
    EXPECT_EQ(r.at("wild_spawned"), 3);
    EXPECT_EQ(r.at("wild_alive"), 3);
    EXPECT_EQ(r.at("catch_attempts"), 0) << "a swipe outside the catching screen throws nothing";
    EXPECT_EQ(r.at("catches"), 0);
    EXPECT_EQ(r.at("balls"), 5) << "a new game's balls";
    EXPECT_EQ(r.at("roster"), nlohmann::json::array());
}

}  // namespace
