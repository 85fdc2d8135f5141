// SerialRosterTest.cpp -- the roster: catches in slot order, the count, life and death, searches, bad slots.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "creatures/Serial.h"
#include "creatures/MobletNames.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/Settings.h"
#include "tests/creatures/CreatureStoreFixture.h"

namespace {
// Stores a roster with the given count and slot names (the rest "", all alive but the last).
void StoreRoster(int count, const std::vector<std::string>& names) {
    // Writes the text straight into the settings and leaves Serial::inv_count alone. The count is
    // not derived from the names, so a test can store a roster whose parts disagree.
    InventarInfo roster;
    roster.now_inv_count = count;
    roster.object1.resize(10);
    // Slots past the end of the list get an empty name, and names beyond the ninth are ignored.
    // Slot 9 keeps its default values.
    for (int i = 0; i < 9; ++i) roster.object1[i] = {i < static_cast<int>(names.size()) ? names[i] : "", true};
    Settings::SetString("Inv", JsonUtility::ToJson(roster));
}
}  // namespace

TEST_F(CreatureStore, CatchesFillSlotsInOrderAndTheCountAdvancesAfterTheBag) {
    StartWorld();
    Serial serial;
    // The result answers "was it already there": false means that the name has been written, here
    // into slot 0, the slot at the current count.
    EXPECT_FALSE(serial.Is_tikkit_exist("Eve", false));  // added
    EXPECT_EQ(serial.Get_Inv_Now_Count(), 0);             // not advanced until the bag has shown it
    EXPECT_EQ(serial.Get_nameTikkit_inv_count(0), "Eve");
    serial.Increase_Count_Inv();
    EXPECT_EQ(serial.Get_Inv_Now_Count(), 1);
    // The shared static count has to follow the stored one, since code may read either.
    EXPECT_EQ(Serial::inv_count, 1);

    Catch("Bat");
    EXPECT_EQ(Settings::GetString("Inv"),
              R"({"now_inv_count":2,"object1":[{"name":"Eve","is_alive":true},{"name":"Bat","is_alive":true},)"
              R"({"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
              R"({"name":"","is_alive":true},{"name":"","is_alive":true},{"name":"","is_alive":true},)"
              R"({"name":"","is_alive":true},{"name":"","is_alive":false}]})");

    // A species already held: true, and nothing is written.
    const std::string before = Settings::GetString("Inv");
    // A new object starts with an empty json_inv, which a write would fill. Finding it still empty
    // shows that nothing was written, not even an identical text.
    Serial again;
    EXPECT_TRUE(again.Is_tikkit_exist("Eve", true));
    EXPECT_EQ(Settings::GetString("Inv"), before);
    EXPECT_TRUE(again.json_inv.empty());
    EXPECT_FALSE(again.GetEvolveStatusForName("Eve"));  // the evolve flag of a held species is ignored
}

TEST_F(CreatureStore, CatchingAnEvolvedCreatureOfANewSpeciesStoresItsBonusAndALivingSlot) {
    StartWorld();
    Catch("Gloomer", true);
    Serial serial;
    // The stats are part of the catch: adding the name with the evolve flag also updates the
    // species' stored points.
    const MobletStats stats = serial.GetStatsOfMobletForName("Gloomer");
    EXPECT_TRUE(stats.GetEvolveStatus());
    EXPECT_EQ(stats.GetAttack(), 4);  // 1 + 3
    EXPECT_EQ(stats.GetHealth(), 4);
    EXPECT_EQ(stats.GetSpeed(), 4);
    // The search returns the slot index, so 0 here is a hit in the first slot; a miss is -1.
    EXPECT_EQ(serial.Get_Inv_Count_OfTikkim("Gloomer"), 0);
    EXPECT_TRUE(serial.is_ALIVE(0));
}

TEST_F(CreatureStore, OnlyUncaughtSpeciesMayBeCaught) {
    StartWorld();
    Serial serial;
    // These calls are queries and add nothing, so each name is asked against the same empty
    // roster.
    for (const std::string& name : MobletNames::Names()) EXPECT_TRUE(serial.CatchThisCritter(name)) << name;
    Catch("Whisp");
    EXPECT_FALSE(serial.CatchThisCritter("Whisp"));
    EXPECT_TRUE(serial.CatchThisCritter("Bat"));
    // Names of no species are never catchable.
    EXPECT_FALSE(serial.CatchThisCritter("whisp"));
    // Unfilled slots hold this same empty name, yet it names no species and has to be refused.
    EXPECT_FALSE(serial.CatchThisCritter(""));
}

TEST_F(CreatureStore, SpeciesNotInTheBagComeInSpeciesOrder) {
    StartWorld();
    Serial serial;
    // Built from iterators because the names are a fixed array while the listing is a vector.
    EXPECT_EQ(serial.GetCountMobletNoINBAG(), std::vector<std::string>(MobletNames::Names().begin(),
                                                                        MobletNames::Names().end()));
    Catch("Rat");
    Catch("Bee");
    // Rat was caught before Bee, but the result keeps the species order and is not affected by the
    // order of catches.
    EXPECT_EQ(serial.GetCountMobletNoINBAG(),
              (std::vector<std::string>{"Bat", "Bulb", "Charm", "Eve", "Gloomer", "Whisp", "Waterboy"}));
    // The list is taken once, before the first catch, and the catches go through other Serial
    // objects, so the loop is not disturbed. Two held species plus these seven make nine.
    for (const std::string& name : serial.GetCountMobletNoINBAG()) Catch(name);
    EXPECT_TRUE(serial.GetCountMobletNoINBAG().empty());
    EXPECT_EQ(Serial::inv_count, 9);
    EXPECT_EQ(serial.Get_nameTikkit_inv_count(8), "Waterboy");
    EXPECT_EQ(serial.Get_nameTikkit_inv_count(9), "");  // the last slot is never filled
}

TEST_F(CreatureStore, TheCountSeenBySpeciesListingComesFromTheStore) {
    StoreRoster(3, {"Bat", "Bee", "Bulb"});
    Serial::inv_count = 0;
    // Called for its side effect: the static count says 0 and the store says 3, and the listing
    // must bring the static into line.
    Serial().GetCountMobletNoINBAG();
    EXPECT_EQ(Serial::inv_count, 3);
}

TEST_F(CreatureStore, SearchesLookAtTheFirstNineSlotsOnly) {
    InventarInfo roster;
    roster.now_inv_count = 1;
    roster.object1.resize(10);
    roster.object1[0] = {"Charm", true};
    roster.object1[9] = {"Eve", true};  // only an edited text could put a name here
    Settings::SetString("Inv", JsonUtility::ToJson(roster));
    Serial serial;
    EXPECT_EQ(serial.Get_Inv_Count_OfTikkim("Charm"), 0);
    // The searches stop at slot 8. Eve in slot 9 is therefore not found and still counts as
    // uncaught below.
    EXPECT_EQ(serial.Get_Inv_Count_OfTikkim("Eve"), -1);
    EXPECT_TRUE(serial.CatchThisCritter("Eve"));
    EXPECT_EQ(serial.Is_Tikkit_Inv_Active(9), "Eve");  // reading the slot itself still works
    EXPECT_EQ(serial.Is_Tikkit_Inv_Active(1), "");
}

TEST_F(CreatureStore, DeathAndRevivalFlipTheSlotAndAreStored) {
    StartWorld();
    Catch("Bulb");
    Catch("Charm");
    Serial serial;
    serial.Set_Death_Live(1, false);
    EXPECT_FALSE(serial.is_ALIVE(1));
    // The neighbouring slot must keep its state, as the whole roster is written back for a change
    // to one entry.
    EXPECT_TRUE(serial.is_ALIVE(0));
    EXPECT_NE(Settings::GetString("Inv").find(R"({"name":"Charm","is_alive":false})"), std::string::npos);
    // After a write json_inv holds the text this object stored, which is what makes an empty
    // json_inv usable as a sign of no write.
    EXPECT_EQ(serial.json_inv, Settings::GetString("Inv"));
    Serial().Set_Death_Live(1, true);
    // Another object made the revival, so this one must read the store again and not answer from
    // its earlier copy.
    EXPECT_TRUE(serial.is_ALIVE(1));
}

TEST_F(CreatureStore, SlotsOutsideTheRosterReadEmptyAndAreNeverWritten) {
    StartWorld();
    Catch("Eve");
    const std::string before = Settings::GetString("Inv");
    // Slots run from 0 to 9, so -1 and 10 are the nearest invalid ones, and the int limits expose
    // any arithmetic on the index before the check.
    for (int slot : {-1, 10, 11, INT_MAX, INT_MIN}) {
        Serial serial;
        EXPECT_EQ(serial.Get_nameTikkit_inv_count(slot), "") << slot;
        EXPECT_EQ(serial.Is_Tikkit_Inv_Active(slot), "") << slot;
        EXPECT_FALSE(serial.is_ALIVE(slot)) << slot;
        serial.Set_Death_Live(slot, false);
        serial.Set_Death_Live(slot, true);
        EXPECT_EQ(Settings::GetString("Inv"), before) << slot;
        // Writing back an unchanged roster would pass the text comparison but fill json_inv, so
        // this check catches it.
        EXPECT_TRUE(serial.json_inv.empty()) << slot;
    }
}

TEST_F(CreatureStore, NothingIsAddedForANameOfNoSpeciesOrACountOutOfRange) {
    StartWorld();
    const std::string fresh = Settings::GetString("Inv");
    // The evolve flag is set on purpose: an unknown name must leave the stats record untouched as
    // well as the roster.
    EXPECT_TRUE(Serial().Is_tikkit_exist("Dragon", true));  // true: nothing added, no bag button
    EXPECT_TRUE(Serial().Is_tikkit_exist("", false));
    EXPECT_EQ(Settings::GetString("Inv"), fresh);
    EXPECT_EQ(Settings::GetString("Json"), kFreshStatsText);

    // Counts an edited text pushed outside the nine searched slots.
    for (int count : {9, 10, -1, INT_MAX}) {
        // Count 9 points at the slot the searches skip, 10 past the end and -1 before the start.
        // Bat is not in this roster, so the true below comes from the refused count and not from a
        // held species.
        StoreRoster(count, {"Eve"});
        const std::string stored = Settings::GetString("Inv");
        EXPECT_TRUE(Serial().Is_tikkit_exist("Bat", false)) << count;
        EXPECT_EQ(Settings::GetString("Inv"), stored) << count;
    }
}

TEST_F(CreatureStore, TheCountStopsAtTheIntLimit) {
    StoreRoster(INT_MAX, {});
    Serial serial;
    // Adding one to INT_MAX would overflow, so the stored count and its static copy both stay
    // where they are.
    serial.Increase_Count_Inv();
    EXPECT_EQ(serial.Get_Inv_Now_Count(), INT_MAX);
    EXPECT_EQ(Serial::inv_count, INT_MAX);
}
