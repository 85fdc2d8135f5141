// SerialStatsTest.cpp -- per-species stats: copies, evolution, added points and the roster's stat sums.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/Settings.h"
#include "tests/creatures/CreatureStoreFixture.h"

namespace {
// The fresh stats text with one species' entry replaced.
std::string FreshStatsWith(const std::string& name, const std::string& stats) {
    std::string text = kFreshStatsText;
    const std::string fresh = R"({"name":")" + name + R"(","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}})";
    text.replace(text.find(fresh), fresh.size(), R"({"name":")" + name + R"(","stats":)" + stats + "}");
    return text;
}
// The same record with white space after every comma: readable, but not as the game writes it,
// so that any rewrite of the key shows.
std::string Spaced(const std::string& text) {
    std::string spaced;
    for (char c : text) {
        spaced += c;
        if (c == ',') spaced += ' ';
    }
    return spaced;
}
}  // namespace

TEST_F(CreatureStore, StatsQueryAnswersACopyOfWhatIsStored) {
    StartWorld();
    Serial serial;
    MobletStats stats = serial.GetStatsOfMobletForName("Charm");
    EXPECT_EQ(stats.GetSummStats(), 3);
    stats.attack = 50;
    EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText);
    EXPECT_EQ(serial.GetStatsOfMobletForName("Charm").attack, 1);
}

TEST_F(CreatureStore, EvolvingAddsThreeEachTimeEvenWhenAlreadyEvolved) {
    StartWorld();
    Serial serial;
    EXPECT_FALSE(serial.GetEvolveStatusForName("Bee"));
    serial.SetEvolveForName("Bee");
    EXPECT_TRUE(serial.GetEvolveStatusForName("Bee"));
    EXPECT_EQ(Settings::GetString("Json"),
              FreshStatsWith("Bee", R"({"is_Evolve":true,"attack":4,"health":4,"speed":4})"));
    serial.SetEvolveForName("Bee");  // no test for an earlier evolution
    EXPECT_EQ(Settings::GetString("Json"),
              FreshStatsWith("Bee", R"({"is_Evolve":true,"attack":7,"health":7,"speed":7})"));
    EXPECT_EQ(serial.json, Settings::GetString("Json"));
}

TEST_F(CreatureStore, AddedPointsFollowTheArrayLengthAndAlwaysRewriteTheText) {
    struct Case {
        std::vector<int> up;
        const char* stored;  // Rat's stats afterwards, from 1, 1, 1
    };
    const Case cases[] = {
        {{}, R"({"is_Evolve":false,"attack":1,"health":1,"speed":1})"},
        {{2}, R"({"is_Evolve":false,"attack":3,"health":1,"speed":1})"},
        {{2, 3}, R"({"is_Evolve":false,"attack":3,"health":4,"speed":1})"},
        {{2, 3, 4}, R"({"is_Evolve":false,"attack":3,"health":4,"speed":5})"},
        {{2, 3, 4, 5}, R"({"is_Evolve":false,"attack":1,"health":1,"speed":1})"},  // any other length: none
    };
    for (const Case& c : cases) {
        Settings::SetString("Json", Spaced(kFreshStatsText));
        Serial serial;
        serial.AddStatOfTikkit("Rat", c.up);
        // Rewritten in the game's own form even when no point changed.
        EXPECT_EQ(Settings::GetString("Json"), FreshStatsWith("Rat", c.stored)) << c.up.size() << " values";
        EXPECT_EQ(serial.json, Settings::GetString("Json"));
    }
}

TEST_F(CreatureStore, ChangesNamingNoSpeciesWriteNothing) {
    const std::string stored = Spaced(kFreshStatsText);
    Settings::SetString("Json", stored);
    Serial serial;
    serial.SetEvolveForName("Dragon");
    serial.AddStatOfTikkit("bat", {1, 1, 1});
    EXPECT_EQ(Settings::GetString("Json"), stored);
    EXPECT_TRUE(serial.json.empty());
    // Queries for such a name answer zero points, not evolved.
    const MobletStats none = serial.GetStatsOfMobletForName("Dragon");
    EXPECT_EQ(none.GetSummStats(), 0);
    EXPECT_FALSE(none.GetEvolveStatus());
    EXPECT_FALSE(serial.GetEvolveStatusForName(""));
}

TEST_F(CreatureStore, TwoSerialsNeverDisagree) {
    StartWorld();
    Serial early;
    EXPECT_EQ(early.GetStatsOfMobletForName("Whisp").GetAttack(), 1);
    Serial later;
    later.AddStatOfTikkit("Whisp", {4});
    later.SetEvolveForName("Whisp");
    // `early` still holds the record it read first; its next query reads the store again.
    EXPECT_EQ(early.new1s.object1[6].stats.attack, 1);
    EXPECT_EQ(early.GetStatsOfMobletForName("Whisp").GetAttack(), 8);  // 1 + 4 + 3
    EXPECT_TRUE(early.GetEvolveStatusForName("Whisp"));
}

TEST_F(CreatureStore, MedianStatsSpanTheRosterStatSums) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::array<int, 3>>> roster;  // species, points
        std::array<int, 3> want;
    };
    const Case cases[] = {
        {"empty roster", {}, {3, 4, 6}},
        {"one species of sum 3", {{"Bat", {1, 1, 1}}}, {3, 3, 3}},
        {"sums 3 and 10: (3 + 10) / 2 = 6", {{"Bat", {1, 1, 1}}, {"Waterboy", {2, 3, 5}}}, {3, 6, 10}},
        {"sums 3, 4, 4: 11 / 3 truncates to 3", {{"Eve", {1, 1, 1}}, {"Rat", {2, 1, 1}}, {"Bee", {1, 1, 2}}}, {3, 3, 4}},
    };
    for (const Case& c : cases) {
        Settings::DeleteAll();
        StartWorld();
        for (const auto& [name, points] : c.roster) {
            StoreStats(name, points[0], points[1], points[2]);
            Catch(name);
        }
        EXPECT_EQ(Serial().GetMedianStats(), c.want) << c.what;
    }
}

TEST_F(CreatureStore, MedianStatsCountDeadCreaturesAndSkipNamesOfNoSpecies) {
    StartWorld();
    StoreStats("Gloomer", 2, 2, 2);
    Catch("Gloomer");
    Serial().Set_Death_Live(0, false);  // dead creatures still belong to the roster
    EXPECT_EQ(Serial().GetMedianStats(), (std::array<int, 3>{6, 6, 6}));

    // A slot name outside the nine, as an edited text could hold, has no stats to take.
    Serial serial;
    serial.Get_Inv_Now_Count();
    InventarInfo roster = serial.new2s;
    roster.object1[1].name = "Dragon";
    roster.object1[9].name = "Bat";  // every slot counts here, the last one too
    serial.SaveInv(roster);
    StoreStats("Bat", 1, 1, 2);
    EXPECT_EQ(Serial().GetMedianStats(), (std::array<int, 3>{4, 5, 6}));  // sums 6 and 4
}
