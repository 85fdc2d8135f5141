// HeadlessRunTest.cpp -- how long a headless run lasts, and what each start does to the save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/store/SettingsStore.h"
#include "tests/app/GameRun.h"

namespace {

TEST(HeadlessRun, WithoutAFrameCountRunsUntilLoadedThenOneSecond) {
    TempDir dir("headless");
    ASSERT_EQ(RunGame({"--headless", "--new-game", "3", "--seed", "4", "--save-dir", dir / "save", "--report",
                       dir / "r.json"}),
              0);
    const nlohmann::json r = ReadJson(dir / "r.json");
    const long loaded = r.at("loading_frames").get<long>();
    EXPECT_GT(loaded, 151);   // at least the 151 passes, most of them several frames long
    EXPECT_EQ(r.at("frames").get<long>(), loaded + 100);
    EXPECT_EQ(r.at("columns_built"), 29);
    EXPECT_GT(r.at("loading_wall_seconds").get<double>(), 0.0);
    EXPECT_EQ(r.at("player_position").size(), 3u);
}

TEST(HeadlessRun, WithAScriptRunsUntilItsLastStepThenOneSecond) {
    TempDir dir("script");
    {
        std::ofstream(dir / "late.txt") << "at 9.5 key E\n";
    }
    ASSERT_EQ(RunGame({"--headless", "--new-game", "3", "--seed", "4", "--save-dir", dir / "save", "--input",
                       dir / "late.txt", "--report", dir / "r.json"}),
              0);
    // The step at 9.5 s lands in frame 950; 100 frames follow.
    EXPECT_EQ(ReadJson(dir / "r.json").at("frames").get<long>(), 1050);
}

TEST(HeadlessRun, NoStartOptionContinuesASavedWorldAndOtherwiseStartsSizeThree) {
    TempDir dir("start");
    const std::string save = dir / "save";
    // No save yet: a new world of size 3 (29 columns), with only the rating flag kept.
    {
        auto store = SettingsStore::Open(save);
        store->SetInt("Rate", 1);
        store->SetInt("Coins", 7);
        store->Commit();
    }
    ASSERT_EQ(RunGame({"--headless", "--seed", "4", "--save-dir", save, "--frames", "5"}), 0);
    {
        auto store = SettingsStore::Open(save);
        EXPECT_EQ(store->GetInt("StartSize"), 3);
        EXPECT_EQ(store->GetInt("Rate"), 1);
        // The old coins are gone: the new game's bag stores its start value.
        EXPECT_EQ(store->GetInt("Coins"), 0);
        // Closing saved the world, so the next start continues it: set a size to see it kept.
        EXPECT_NE(store->GetString("Trees"), "");
        store->SetInt("StartSize", 4);
        store->SetInt("Coins", 9);
        store->Commit();
    }
    ASSERT_EQ(RunGame({"--headless", "--seed", "4", "--save-dir", save, "--frames", "5"}), 0);
    auto store = SettingsStore::Open(save);
    EXPECT_EQ(store->GetInt("StartSize"), 4);
    EXPECT_EQ(store->GetInt("Coins"), 9);
}

TEST(HeadlessRun, ContinueWithoutASavedWorldStartsSizeThreeSaysSoAndWipesNothing) {
    TempDir dir("continue");
    const std::string save = dir / "save";
    // Counters and a stray size of 0, but no world was ever saved ("Trees" is empty).
    {
        auto store = SettingsStore::Open(save);
        store->SetInt("Coins", 7);
        store->SetInt("StartSize", 0);
        store->Commit();
    }
    testing::internal::CaptureStderr();
    ASSERT_EQ(RunGame({"--headless", "--continue", "--seed", "4", "--save-dir", save, "--report", dir / "r.json"}),
              0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no saved world to continue; starting a new world of size 3"), std::string::npos) << said;
    EXPECT_EQ(ReadJson(dir / "r.json").at("columns_built"), 29);   // radius 3, not the player's column alone
    auto store = SettingsStore::Open(save);
    EXPECT_EQ(store->GetInt("StartSize"), 3);
    EXPECT_EQ(store->GetInt("Coins"), 7);

    // The world is saved now: continuing it again says nothing and keeps its size.
    store.reset();
    testing::internal::CaptureStderr();
    ASSERT_EQ(RunGame({"--headless", "--continue", "--seed", "4", "--save-dir", save, "--frames", "5"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
