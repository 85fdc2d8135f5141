// NewGameTest.cpp -- a new game keeps only the world size and the rating flag.
#include <gtest/gtest.h>

#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "scenes/NewGame.h"

namespace {

// Seeds int, string and float keys, so the wipe is tried on each of these kinds.
TEST(NewGame, WipeKeepsOnlyRateAndTheNewSize) {
    ScopedSettings settings;
    Settings::SetInt("Rate", 1);
    Settings::SetInt("StartSize", 4);
    Settings::SetInt("Coins", 250);
    Settings::SetString("Blocks", "{\"player_pos\":{\"x\":1.0,\"y\":2.0,\"z\":3.0},\"ob\":[]}");
    Settings::SetString("Trees", "{\"trees\":[],\"not_trees\":[]}");
    Settings::SetFloat("First1", 3.5f);
    // Checked before the wipe as well; otherwise the false result at the end could come from a
    // world that was never recognised as saved.
    EXPECT_TRUE(HasSavedWorld());

    WipeStoreForNewGame(5);
    EXPECT_EQ(Settings::GetInt("StartSize"), 5);   // the size asked for, not the stored 4
    EXPECT_EQ(Settings::GetInt("Rate"), 1);
    for (const char* gone : {"Coins", "Blocks", "Trees", "First1"}) EXPECT_FALSE(Settings::HasKey(gone)) << gone;
    EXPECT_FALSE(HasSavedWorld());
}

// Only the value read for the rating is fixed here. Whether the wipe stores a zero or leaves the
// key out is not checked.
TEST(NewGame, WipeWithoutARatingReadsItAsZero) {
    ScopedSettings settings;
    Settings::SetInt("Coins", 9);
    WipeStoreForNewGame(3);
    EXPECT_EQ(Settings::GetInt("StartSize"), 3);
    EXPECT_EQ(Settings::GetInt("Rate"), 0);
    EXPECT_FALSE(Settings::HasKey("Coins"));
}

}  // namespace
