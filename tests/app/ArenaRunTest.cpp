// ArenaRunTest.cpp -- the --arena mode: reading SETUP, and the report of seeded fights.
#include <gtest/gtest.h>

#include <string>

#include "app/ArenaSetup.h"
#include "app/Options.h"
#include "creatures/MobletNames.h"
#include "tests/app/GameRun.h"

namespace {

// Checks arena mode at two levels. The parsing tests hand text straight to ParseArenaSetup and
// ParseOptions and look at the values or the error, while the run tests start the whole game
// headless through RunGame and read its exit code and JSON report.
TEST(ArenaSetup, ReadsEveryKeyAndKeepsDefaultsForTheRest) {
    const ArenaSetupResult r = ParseArenaSetup(
        "player=Rat,enemy=Bat,player_form=evolved,player_points=1/2/3,enemy_points=10000/0/7,ground=hilly,seed=42,"
        "fights=12");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.setup.player.species, MobletNames::IndexOf("Rat"));
    EXPECT_EQ(r.setup.enemy.species, MobletNames::IndexOf("Bat"));
    EXPECT_TRUE(r.setup.player.evolved);
    EXPECT_FALSE(r.setup.enemy.evolved);
    // The three points are 1 + 2 + 3.
    EXPECT_EQ(r.setup.player.stats.GetSummStats(), 6);
    EXPECT_EQ(r.setup.enemy.stats.attack, 10000);
    EXPECT_EQ(r.setup.ground, ArenaGround::hilly);
    EXPECT_EQ(r.setup.seed, 42u);
    EXPECT_EQ(r.setup.fights, 12);

    // Only one key is given, so the species and the ground must come from the defaults.
    const ArenaSetupResult d = ParseArenaSetup("fights=2");
    EXPECT_EQ(d.error, "");
    EXPECT_EQ(d.setup.player.species, MobletNames::IndexOf("Bee"));
    EXPECT_EQ(d.setup.enemy.species, MobletNames::IndexOf("Bulb"));
    EXPECT_EQ(d.setup.ground, ArenaGround::flat);
}

TEST(ArenaSetup, EveryFaultIsOneSentenceNamingTheKey) {
    // Each row pairs a bad spec with the start of its message. The points row with 10001 marks the
    // upper limit, since the test above accepts 10000; likewise 0 fights falls just below the
    // allowed range.
    const std::pair<const char*, const char*> cases[] = {
        {"player=Dragon", "--arena: player takes a species name"},
        {"enemy=", "--arena: enemy takes a species name"},
        {"player_form=big", "--arena: player_form takes plain or evolved"},
        {"player_points=1/2", "--arena: player_points takes attack/health/speed points"},
        {"enemy_points=1/2/-3", "--arena: enemy_points takes attack/health/speed points"},
        {"enemy_points=1/2/10001", "--arena: enemy_points takes attack/health/speed points"},
        {"ground=water", "--arena: ground takes flat or hilly"},
        {"seed=-1", "--arena: seed takes a non-negative whole number"},
        {"fights=0", "--arena: fights takes a whole number from 1 to 100000"},
        {"fights=3x", "--arena: fights takes a whole number from 1 to 100000"},
        {"colour=red", "--arena: unknown key \"colour\""},
        {"player", "--arena: \"player\" is not key=value"},
        // A control byte in the text is shown escaped: the message stays on one line.
        {"player=Bat\n", "--arena: player takes a species name (Bat, Bee, Bulb, Charm, Eve, Gloomer, Whisp, Rat, "
                           "Waterboy), not \"Bat\\n\""},
        {"fights=1,\n", "--arena: \"\\n\" is not key=value"},
        {"\tkey=1", "--arena: unknown key \"\\tkey\""},
    };
    for (const auto& [text, start] : cases) {
        const std::string error = ParseArenaSetup(text).error;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with the expected text. The rest of the message is left
        // unchecked.
        EXPECT_EQ(error.rfind(start, 0), 0u) << text << ": " << error;
    }
}

// Runs one spec twice into separate reports and compares them whole, so a value that varies
// between runs, such as a wall-clock time, would fail the test if it entered the report.
TEST(ArenaRun, ReportsEverySeededFightAndRepeats) {
    TempDir dir("arena");
    const std::string setup = "player=Bee,enemy=Bat,player_points=2/2/2,enemy_points=2/2/2,fights=3,seed=9";
    ASSERT_EQ(RunGame({"--headless", "--arena", setup, "--report", dir / "a.json"}), 0);
    ASSERT_EQ(RunGame({"--headless", "--arena", setup, "--report", dir / "b.json"}), 0);
    const nlohmann::json a = ReadJson(dir / "a.json");
    EXPECT_EQ(a, ReadJson(dir / "b.json"));   // seeded: the same fights again
    EXPECT_EQ(a.at("arena").at("player").at("species"), "Bee");
    ASSERT_EQ(a.at("fights").size(), 3u);
    // Each fight must be counted under one outcome, so the three counters add up to the 3 fights
    // asked for.
    EXPECT_EQ(a.at("wins_players").get<int>() + a.at("wins_enemys").get<int>() + a.at("undecided").get<int>(), 3);
    for (const nlohmann::json& f : a.at("fights")) {
        EXPECT_GT(f.at("seconds").get<double>(), 0.0);
        EXPECT_LT(f.at("seconds").get<double>(), 121.0);
        EXPECT_GT(f.at("damage_events").get<int>(), 0);
        EXPECT_FALSE(f.at("fighter_left_behind").get<bool>());
        // An undecided fight has no moment of decision to check.
        if (f.at("winner") != "none") {
            EXPECT_GE(f.at("decided_seconds").get<double>(), 0.0);
        }
    }
}

TEST(ArenaRun, TheOptionTakesTheSpecAsOneValue) {
    EXPECT_EQ(ParseOptions({"--headless", "--arena", "fights=2,seed=3"}).options.arena, "fights=2,seed=3");
    EXPECT_EQ(ParseOptions({"--arena"}).error, "--arena needs a value");
}

// The spec is well formed but names an unknown ground, so the parse error has to reach the exit
// code.
TEST(ArenaRun, ABadSpecExitsTwo) {
    EXPECT_EQ(RunGame({"--headless", "--arena", "ground=lava"}), 2);
}

}  // namespace
