// SerialStartGameTest.cpp -- world start: the fresh texts byte for byte, and only a missing record recreated.
#include <string>

#include <gtest/gtest.h>

#include "creatures/InventarInfo.h"
#include "creatures/MobletsInfo.h"
#include "creatures/Serial.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/Settings.h"
#include "tests/creatures/CreatureStoreFixture.h"
#include "tests/platform/store/GameRecords.h"

namespace {
// A roster after two catches, Bat dead; spaced out so that any rewrite would show.
const std::string kStoredRoster =
    R"({ "now_inv_count": 2, "object1": [ {"name":"Eve","is_alive":true}, {"name":"Bat","is_alive":false},)"
    R"( {"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
    R"({"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
    R"({"name":"","is_alive":true},{"name":"","is_alive":false} ] })";

std::string StatsTextWithEvolvedEve() {
    std::string text = kFreshStatsText;
    const std::string eve = R"({"name":"Eve","stats":{"is_Evolve":false,"attack":1,"health":1,"speed":1}})";
    text.replace(text.find(eve), eve.size(), R"({"name":"Eve", "stats":{"is_Evolve":true,"attack":4,"health":4,"speed":9}})");
    return text;
}
}  // namespace

TEST_F(CreatureStore, FreshGameStoresBothTextsByteForByte) {
    Serial serial;
    serial.StartGame();
    EXPECT_EQ(Settings::GetString("Inv"), kFreshRosterText);
    EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText);
    EXPECT_EQ(serial.json_inv, kFreshRosterText);
    EXPECT_EQ(serial.json, kFreshStatsText);
    EXPECT_EQ(Serial::inv_count, 0);
    EXPECT_TRUE(log_.lines.empty());  // an empty store is a new game, not a fault
    EXPECT_FALSE(UnreadableSave::HasNotice());
    EXPECT_FALSE(Settings::HasKey("Json.unreadable"));
    EXPECT_FALSE(Settings::HasKey("Inv.unreadable"));
}

TEST_F(CreatureStore, RecordsWriteTheSameBytesAsTheStoreTestsFieldForFieldCopies) {
    // Non-fresh content, so every field's value shows: evolved, caught, dead, a non-empty count.
    MobletsInfo stats;
    game_records::MobletsInfo stats_copy;
    InventarInfo roster;
    game_records::InventarInfo roster_copy;
    roster.now_inv_count = roster_copy.now_inv_count = 3;
    for (int i = 0; i < 9; ++i) {
        const std::string name = MobletNames::NameAt(i);
        stats.object1.push_back({name, MobletStats(i, 2 * i, 10 - i, i % 2 == 1)});
        const MobletStats& s = stats.object1.back().stats;
        stats_copy.object1.push_back({name, game_records::MobletStats{s.is_Evolve, s.attack, s.health, s.speed}});
    }
    for (int i = 0; i < 10; ++i) {
        const std::string name = i < 3 ? MobletNames::NameAt(8 - i) : "";
        roster.object1.push_back({name, i != 1 && i != 9});
        roster_copy.object1.push_back({name, i != 1 && i != 9});
    }
    EXPECT_EQ(JsonUtility::ToJson(stats), JsonUtility::ToJson(stats_copy));
    EXPECT_EQ(JsonUtility::ToJson(roster), JsonUtility::ToJson(roster_copy));
    EXPECT_TRUE(JsonUtility::ToJson(roster).starts_with(
        R"({"now_inv_count":3,"object1":[{"name":"Waterboy","is_alive":true},{"name":"Rat","is_alive":false},)"));
}

TEST_F(CreatureStore, KeepsBothStoredRecordsUntouchedAndTakesTheCountFromTheRoster) {
    const std::string stats = StatsTextWithEvolvedEve();
    Settings::SetString("Inv", kStoredRoster);
    Settings::SetString("Json", stats);
    Serial serial;
    serial.StartGame();
    EXPECT_EQ(Settings::GetString("Inv"), kStoredRoster);  // read, never rewritten
    EXPECT_EQ(Settings::GetString("Json"), stats);
    EXPECT_EQ(Serial::inv_count, 2);
    EXPECT_EQ(serial.new2s.object1[1].name, "Bat");
    EXPECT_TRUE(serial.new1s.object1[4].stats.is_Evolve);
    EXPECT_EQ(serial.new1s.object1[4].stats.speed, 9);
    EXPECT_TRUE(serial.json.empty());  // nothing was written
    EXPECT_TRUE(serial.json_inv.empty());
}

TEST_F(CreatureStore, RecreatesOnlyTheMissingRecord) {
    struct Case {
        const char* kept_key;
        std::string kept_text;
        const char* missing_key;
        std::string fresh_text;
        int want_count;  // the kept roster's count, or 0 for a fresh one
    };
    const Case cases[] = {
        {"Inv", kStoredRoster, "Json", kFreshStatsText, 2},
        {"Json", StatsTextWithEvolvedEve(), "Inv", kFreshRosterText, 0},
    };
    for (const Case& c : cases) {
        Settings::DeleteAll();
        Settings::SetString(c.kept_key, c.kept_text);
        Serial::inv_count = 5;  // left from an earlier world start in this process
        StartWorld();
        EXPECT_EQ(Settings::GetString(c.kept_key), c.kept_text) << c.missing_key << " missing";
        EXPECT_EQ(Settings::GetString(c.missing_key), c.fresh_text) << c.missing_key << " missing";
        EXPECT_EQ(Serial::inv_count, c.want_count) << c.missing_key << " missing";
    }
    EXPECT_TRUE(log_.lines.empty());  // a missing record is not a fault
}

TEST_F(CreatureStore, FirstTimeLastsFromAFreshStartUntilTheFirstCompletedCatch) {
    StartWorld();
    Serial serial;
    EXPECT_TRUE(serial.is_FirstTime());
    ASSERT_FALSE(serial.Is_tikkit_exist("Bulb", false));
    EXPECT_TRUE(serial.is_FirstTime());  // the roster entry alone does not advance the count
    serial.Increase_Count_Inv();
    EXPECT_FALSE(serial.is_FirstTime());

    // The next run of the game: the shared count starts at 0 again until the world start reads it.
    Serial::inv_count = 0;
    StartWorld();
    EXPECT_FALSE(Serial().is_FirstTime());
}

TEST_F(CreatureStore, FirstTimeReadsNothingFromTheStore) {
    StartWorld();
    Catch("Rat");
    // The store says one catch; a count set behind the store's back is what is answered.
    Serial::inv_count = 0;
    EXPECT_TRUE(Serial().is_FirstTime());
}

TEST_F(CreatureStore, WorldStartAdvancesACountLeftBehindAFilledSlot) {
    // A catch that wrote Eve into slot 1 but never its count: the next catch would overwrite Eve.
    Catch("Bat");
    ASSERT_FALSE(Serial().Is_tikkit_exist("Eve", false));
    ASSERT_EQ(Serial().Get_Inv_Now_Count(), 1);
    Serial::inv_count = 0;
    StartWorld();
    EXPECT_EQ(Serial().Get_Inv_Now_Count(), 2);
    EXPECT_EQ(Serial::inv_count, 2);
    Catch("Rat");
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(0), "Bat");
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(1), "Eve");
    EXPECT_EQ(Serial().Get_nameTikkit_inv_count(2), "Rat");
    // A whole roster is left as it is.
    const std::string whole = Settings::GetString("Inv");
    Serial::inv_count = 0;
    StartWorld();
    EXPECT_EQ(Settings::GetString("Inv"), whole);
}
