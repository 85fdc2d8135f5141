// UnreadableSaveTest.cpp -- unreadable creature texts: kept aside, logged once, shown once, replaced by fresh records.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "creatures/UnreadableSave.h"
#include "platform/store/Settings.h"
#include "tests/creatures/CreatureStoreFixture.h"

namespace {
// Stores texts that cannot be read as creature records under "Json" or "Inv" and follows what
// reading them does. The first read copies the text to a backup key, logs one line and queues a
// notice for the player; a world start or the first change then writes a whole record over the
// original, while queries leave it alone. TakeNotice hands the notice out and clears it. The
// store, the log and Serial::inv_count outlive a single world start, so tests that loop or imitate
// a second run reset them by hand.
struct BadText {
    const char* what;
    std::string text;
};

// Texts a crash, a full disk or a hand edit could leave; each must be refused by the reader or
// by the record's shape.
std::array<BadText, 10> BadTexts(const std::string& fresh_text) {
    // The texts fail at different stages: some are not valid JSON at all, others parse but hold no
    // usable list. The last one passes its length, 14 bytes of object + 1 NUL + 2 bytes = 17,
    // because a string built from the bare literal would end at the NUL and lose the tail.
    return {{
        {"truncated", fresh_text.substr(0, fresh_text.size() / 2)},
        {"not JSON", "garbage"},
        {"an array, not an object", "[]"},
        {"the list of the wrong kind", R"({"object1":5,"now_inv_count":"two"})"},
        {"no entries", R"({"object1":[]})"},
        {"an object without the list", "{}"},
        {"nested far too deep", std::string(200, '[') + std::string(200, ']')},
        {"bytes that are not UTF-8", "{\"object1\":\"\xff\xfe\"}"},
        {"a number beyond float range", R"({"now_inv_count":1e400,"object1":[]})"},
        {"an embedded NUL", std::string("{\"object1\":[]}\0{}", 17)},
    }};
}
}  // namespace

TEST_F(CreatureStore, UnreadableStatsAreKeptAsideAndTheGameGoesOnWithFreshOnes) {
    for (const BadText& bad : BadTexts(kFreshStatsText)) {
        // Also removes the backup of the previous case. With that still in place, this case's
        // different text would go to "Json.unreadable.2" and the check of the first backup key
        // would fail.
        Settings::DeleteAll();
        log_.lines.clear();
        log_.warnings = 0;
        Settings::SetString("Json", bad.text);
        StartWorld();
        EXPECT_EQ(Settings::GetString("Json.unreadable"), bad.text) << bad.what;  // every byte kept
        EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText) << bad.what;     // as if it were empty
        EXPECT_EQ(Settings::GetString("Inv"), kFreshRosterText) << bad.what;
        ASSERT_EQ(log_.lines.size(), 1u) << bad.what;
        EXPECT_EQ(log_.warnings, 1) << bad.what;
        EXPECT_NE(log_.lines[0].find("\"Json.unreadable\""), std::string::npos) << log_.lines[0];
        EXPECT_EQ(UnreadableSave::TakeNotice(),
                  R"(Some saved data could not be read ("Json"). A copy was kept and the game goes on with fresh data.)")
            << bad.what;
        EXPECT_EQ(UnreadableSave::TakeNotice(), "") << bad.what;  // shown once
    }
}

TEST_F(CreatureStore, AnUnreadableRosterIsKeptAsideAndTheStatsStayAsTheyWere) {
    for (const BadText& bad : BadTexts(kFreshRosterText)) {
        Settings::DeleteAll();
        log_.lines.clear();
        Settings::SetString("Inv", bad.text);
        StoreStats("Bee", 5, 6, 7, true);
        const std::string stats = Settings::GetString("Json");
        // A count other than 0, so the check below proves that the world start took the count from
        // the fresh roster instead of leaving the old one.
        Serial::inv_count = 4;
        StartWorld();
        EXPECT_EQ(Settings::GetString("Inv.unreadable"), bad.text) << bad.what;
        EXPECT_EQ(Settings::GetString("Inv"), kFreshRosterText) << bad.what;
        // The two records are recovered separately: a fault in the roster must not cost the player
        // the stats.
        EXPECT_EQ(Settings::GetString("Json"), stats) << bad.what;
        EXPECT_EQ(Serial::inv_count, 0) << bad.what;
        EXPECT_EQ(log_.lines.size(), 1u) << bad.what;
        EXPECT_EQ(UnreadableSave::TakeNotice(),
                  R"(Some saved data could not be read ("Inv"). A copy was kept and the game goes on with fresh data.)")
            << bad.what;
    }
}

TEST_F(CreatureStore, TheLogLineSaysWhichKeyWhyAndWhereTheTextWent) {
    // Valid JSON with an empty list, so the reason in the log comes from the check of the record's
    // shape and not from the parser.
    Settings::SetString("Json", R"({"object1":[]})");
    StartWorld();
    ASSERT_EQ(log_.lines.size(), 1u);
    EXPECT_EQ(log_.warnings, 1);
    EXPECT_EQ(log_.lines[0], R"(saved data "Json" cannot be read (expected 9 species entries, found 0); its text was )"
                             R"(kept under "Json.unreadable" and the game goes on without it)");
}

TEST_F(CreatureStore, TheBackupSurvivesLaterSavesAndWorldStarts) {
    // Cut off in the middle of the word true, as an interrupted write could leave it.
    const std::string bad = R"({"object1":[{"name":"Bat","stats":{"is_Evolve":tru)";
    Settings::SetString("Json", bad);
    StartWorld();
    // Clears the first notice, so that the HasNotice check at the end can only see one raised by
    // the later saves or the second start.
    UnreadableSave::TakeNotice();

    StoreStats("Eve", 2, 2, 2);
    Catch("Eve", true);
    Serial().AddStatOfTikkit("Eve", {1, 1, 1});
    Serial().Set_Death_Live(0, false);
    // The count is static and would otherwise carry over, which a new process would not see.
    Serial::inv_count = 0;
    StartWorld();  // the next run of the game

    EXPECT_EQ(Settings::GetString("Json.unreadable"), bad);
    EXPECT_EQ(Serial().GetStatsOfMobletForName("Eve").GetSummStats(), 18);  // 2 + 3 + 1 each
    // Still the line from the first start; a second one would mean that a record written by the
    // game itself was refused.
    EXPECT_EQ(log_.lines.size(), 1u);  // the fresh record read cleanly ever since
    EXPECT_FALSE(UnreadableSave::HasNotice());
}

TEST_F(CreatureStore, ALaterDifferentUnreadableTextGetsItsOwnBackup) {
    Settings::SetString("Json", "first");
    StartWorld();
    Settings::SetString("Json", "second");
    StartWorld();
    // A taken backup key is not overwritten: the second text moves on to the next numbered key, so
    // neither is lost.
    EXPECT_EQ(Settings::GetString("Json.unreadable"), "first");
    EXPECT_EQ(Settings::GetString("Json.unreadable.2"), "second");
    EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText);
    EXPECT_EQ(log_.lines.size(), 2u);
    EXPECT_NE(log_.lines[1].find("\"Json.unreadable.2\""), std::string::npos) << log_.lines[1];
    // Both incidents name the same key: the notice names it once.
    EXPECT_EQ(UnreadableSave::TakeNotice(),
              R"(Some saved data could not be read ("Json"). A copy was kept and the game goes on with fresh data.)");
}

TEST_F(CreatureStore, QueriesBeforeAnyWorldStartReadAnUnreadableTextAsFreshAndKeepItOnce) {
    Settings::SetString("Inv", "{broken");
    Settings::SetString("Json", "[1,2");
    Serial serial;
    EXPECT_TRUE(serial.CatchThisCritter("Bat"));
    // The answer for an empty roster; the unreadable text counts as one with no creatures in it.
    EXPECT_EQ(serial.GetMedianStats(), (std::array<int, 3>{3, 4, 6}));
    // Fresh stats of 1 + 1 + 1.
    EXPECT_EQ(serial.GetStatsOfMobletForName("Rat").GetSummStats(), 3);
    EXPECT_EQ(serial.Get_Inv_Now_Count(), 0);
    EXPECT_TRUE(serial.is_ALIVE(0));
    // Queries write nothing: the texts stay, and each was kept and logged once however often read.
    EXPECT_EQ(Settings::GetString("Inv"), "{broken");
    EXPECT_EQ(Settings::GetString("Json"), "[1,2");
    EXPECT_EQ(Settings::GetString("Inv.unreadable"), "{broken");
    EXPECT_EQ(Settings::GetString("Json.unreadable"), "[1,2");
    // Several of the queries above read the roster again, but a text that already has its backup
    // is not copied a second time.
    EXPECT_FALSE(Settings::HasKey("Inv.unreadable.2"));
    // One line for each of the two keys.
    EXPECT_EQ(log_.lines.size(), 2u);
    EXPECT_EQ(UnreadableSave::TakeNotice(), R"(Some saved data could not be read ("Inv", "Json"). A copy was kept )"
                                            R"(and the game goes on with fresh data.)");

    // The first change replaces the unreadable text with a whole record.
    serial.Set_Death_Live(0, false);
    // A new Serial has to read the store, so this shows that the change was saved and not just
    // held in memory.
    EXPECT_FALSE(Serial().is_ALIVE(0));
    EXPECT_EQ(Settings::GetString("Inv.unreadable"), "{broken");
}

TEST_F(CreatureStore, EmptyTextsAreANewGameNotAFault) {
    Settings::SetString("Json", "");
    Settings::SetString("Inv", "");
    StartWorld();
    EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText);
    EXPECT_EQ(Settings::GetString("Inv"), kFreshRosterText);
    // A backup made here would occupy the key and push the text of a real fault to a numbered one.
    EXPECT_FALSE(Settings::HasKey("Json.unreadable"));
    EXPECT_FALSE(Settings::HasKey("Inv.unreadable"));
    EXPECT_TRUE(log_.lines.empty());
    EXPECT_FALSE(UnreadableSave::HasNotice());
}
