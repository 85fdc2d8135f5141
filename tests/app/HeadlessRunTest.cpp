// HeadlessRunTest.cpp -- how long a headless run lasts, and what each start does to the save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/store/SettingsStore.h"
#include "scenes/GameScenes.h"
#include "ui/MenuTest.h"
#include "utility/SceneCheck.h"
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

TEST(HeadlessRun, NoStartOptionOpensTheMenuTouchingNothingAndEndsASecondLater) {
    TempDir dir("start");
    const std::string save = dir / "save";
    {
        auto store = SettingsStore::Open(save);
        store->SetInt("Rate", 1);
        store->SetInt("Coins", 7);
        store->Commit();
    }
    ASSERT_EQ(RunGame({"--headless", "--seed", "4", "--save-dir", save, "--report", dir / "r.json"}), 0);
    const nlohmann::json r = ReadJson(dir / "r.json");
    EXPECT_EQ(r.at("scene"), "Menu");
    // Nothing to wait for in the menu without a script: the second of settling only.
    EXPECT_EQ(r.at("frames").get<long>(), 100);
    EXPECT_GE(r.at("menu_seconds").get<double>(), 0.0);
    EXPECT_EQ(r.at("columns_built"), 0);
    auto store = SettingsStore::Open(save);
    EXPECT_EQ(store->GetInt("Coins"), 7);
    EXPECT_FALSE(store->HasKey("StartSize"));
}

// Pixels of the menu's buttons on the headless 1280 x 720 screen (canvas units x 2/3 from the
// centre, y up): Play at 40 units, New game at 210, the warning's Start new game at -40.
TEST(HeadlessRun, MenuPressedByPointerStartsANewWorldOfSizeThreeKeepingOnlySizeAndRating) {
    TempDir dir("menu");
    const std::string save = dir / "save";
    {
        auto store = SettingsStore::Open(save);
        store->SetInt("Rate", 1);
        store->SetInt("Coins", 7);
        store->SetInt("StartSize", 5);   // a size from before: a new game without a choice takes 3
        store->SetString("Trees", "{\"trees\":[],\"not_trees\":[]}");
        store->Commit();
    }
    {
        std::ofstream(dir / "menu.txt") << "at 0.10 cursor 640 387\nat 0.10 mouse 0 click\n"
                                           "at 0.20 cursor 640 500\nat 0.20 mouse 0 click\n"
                                           "at 0.30 cursor 640 333\nat 0.30 mouse 0 click\n";
    }
    ASSERT_EQ(RunGame({"--headless", "--seed", "4", "--save-dir", save, "--input", dir / "menu.txt", "--report",
                       dir / "r.json"}),
              0);
    const nlohmann::json r = ReadJson(dir / "r.json");
    EXPECT_EQ(r.at("scene"), "models");
    EXPECT_EQ(r.at("columns_built"), 29);   // radius 3
    EXPECT_GE(r.at("menu_seconds").get<double>(), 0.0);
    auto store = SettingsStore::Open(save);
    EXPECT_EQ(store->GetInt("StartSize"), 3);
    EXPECT_EQ(store->GetInt("Rate"), 1);
    EXPECT_EQ(store->GetInt("Coins"), 0);   // the old 7 is gone: the new game's bag stores its start value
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

#ifndef NDEBUG
// A debug build refuses to start on a scene whose editor data has a hole, and says where.
TEST(HeadlessRun, DebugStartEndsWithOneLineNamingTheObjectAndFieldOfABrokenScene) {
    TempDir dir("broken");
    SceneCheck::Register<MenuTest>("MenuTest", [](const MenuTest&, SceneCheckReport& r) {
        r.Entries("textures", std::vector<const char*>{"a", ""}, 2);
    });
    testing::internal::CaptureStderr();
    const int code = RunGame({"--headless", "--seed", "4", "--save-dir", dir / "save", "--frames", "5"});
    const std::string said = testing::internal::GetCapturedStderr();
    SceneCheck::ClearForTests();
    RegisterGameSceneChecks();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("scene \"Menu\": Menu: MenuTest.textures[1] is empty"), std::string::npos) << said;
}
#endif

}  // namespace
