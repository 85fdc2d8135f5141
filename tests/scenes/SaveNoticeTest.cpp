// SaveNoticeTest.cpp -- an unreadable stored text is kept aside, told once on screen, and survives saves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/input/ScriptedInputEvent.h"
#include "platform/render/Camera.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Text.h"
#include "scenes/SaveNotice.h"
#include "tests/scenes/WorldSceneFixture.h"

namespace {

TEST(SaveNotice, EachUnreadableKeyIsToldOnScreenKeptAsideAndSurvivesASave) {
    // Every text the world scene reads at creation; none of them parses.
    for (const char* key : {"Blocks", "Trees", "Json", "Inv"}) {
        SCOPED_TRACE(key);
        WorldSceneFixture w;
        const std::string broken = std::string("{\"") + key + "\": [1, 2";
        Settings::SetString(key, broken);
        w.Load();
        auto* notice = w.Find<SaveNotice>();
        ASSERT_TRUE(notice);
        EXPECT_FALSE(notice->panel->activeSelf());   // nothing shown before the first frame
        w.Step();
        ASSERT_TRUE(notice->panel->activeInHierarchy());
        EXPECT_NE(notice->label->text.find(key), std::string::npos) << notice->label->text;
        EXPECT_EQ(Settings::GetString(std::string(key) + ".unreadable"), broken);

        // The player saves: the key is written anew, the backup stays.
        w.Tagged("Player")->GetComponent<Builder>()->Save_butt();
        EXPECT_EQ(Settings::GetString(std::string(key) + ".unreadable"), broken);
    }
}

TEST(SaveNotice, ShownForEightRealSecondsEvenWhilePausedAndNotAgain) {
    WorldSceneFixture w;
    Settings::SetString("Blocks", "not a record");
    w.Load();
    auto* notice = w.Find<SaveNotice>();
    w.Step();
    ASSERT_TRUE(notice->panel->activeInHierarchy());
    Time::timeScale = 0.0f;   // paused: real time still runs
    w.Step(790);
    EXPECT_TRUE(notice->panel->activeInHierarchy());
    w.Step(20);
    EXPECT_FALSE(notice->panel->activeInHierarchy());
    Time::timeScale = 1.0f;
    w.Step(50);
    EXPECT_FALSE(notice->panel->activeInHierarchy());
}

TEST(SaveNotice, PlacingWithNoBlockChosenTellsHowToChoose) {
    WorldSceneFixture w;
    Settings::SetInt("StartSize", 0);
    w.Load();
    ASSERT_TRUE(w.StepUntilLoaded());
    w.Step(1000);   // landed on the ground
    auto* notice = w.Find<SaveNotice>();
    EXPECT_FALSE(notice->panel->activeInHierarchy());
    // Looking down at the ground before the feet, with no block type chosen.
    Camera::main()->transform().SetRotation(Quaternion::LookRotation(Vector3(0.0f, -1.0f, 0.3f)));
    ASSERT_TRUE(w.Tagged("Player")->GetComponent<Builder>()->GetCursor(false).has_value());
    w.script->Mouse(WorldSceneFixture::NextFrameTime(), 1, ScriptedInputAction::MouseDown);
    w.Step();
    ASSERT_TRUE(notice->panel->activeInHierarchy());
    EXPECT_EQ(notice->label->text, "Choose a block with E");
}

TEST(SaveNotice, ReadableTextsShowNothing) {
    WorldSceneFixture w;
    Settings::SetString("Blocks", "{\"player_pos\":{\"x\":3.5,\"y\":52.0,\"z\":-7.25},\"ob\":[]}");
    Settings::SetString("Trees", "{\"trees\":[],\"not_trees\":[]}");
    w.Load();
    w.Step(3);
    EXPECT_FALSE(w.Find<SaveNotice>()->panel->activeInHierarchy());
    // The saved position is where loading centres, and the player waits high above it.
    EXPECT_EQ(Builder::player_save_pos, Vector3(3.5f, 52.0f, -7.25f));
    EXPECT_FLOAT_EQ(w.Tagged("Player")->transform().position().x, 3.5f);
    EXPECT_FLOAT_EQ(w.Tagged("Player")->transform().position().z, -7.25f);
}

}  // namespace

TEST(SaveNotice, ASaveThatCannotBeWrittenIsToldOnceWithWhy) {
    // A real file whose journal path is taken by a directory: the store can only read it.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("blockwild-notice-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        auto writer = SettingsStore::Open(dir);
        writer->SetFloat("First1", 12.5f);
        writer->SetFloat("First2", -33.25f);
        writer->SetInt("Perlin3D", 77);
    }
    std::filesystem::create_directory(dir / "settings.db-wal");
    auto store = SettingsStore::Open(dir);
    ASSERT_TRUE(store->isReadOnly());
    {
        WorldSceneFixture w;
        SettingsStore* before = Settings::Install(store.get());
        w.Load();
        auto* notice = w.Find<SaveNotice>();
        w.Step();
        ASSERT_TRUE(notice->panel->activeInHierarchy());
        EXPECT_NE(notice->label->text.find("cannot be written"), std::string::npos) << notice->label->text;
        EXPECT_NE(notice->label->text.find(store->readOnlyReason()), std::string::npos) << notice->label->text;
        EXPECT_NE(notice->label->text.find("progress will not be kept"), std::string::npos) << notice->label->text;
        w.Step(900);
        EXPECT_FALSE(notice->panel->activeInHierarchy());
        Settings::Install(before);
    }
    {
        // The same store in a new world scene (a new world in the same run): not told again.
        WorldSceneFixture w;
        SettingsStore* before = Settings::Install(store.get());
        w.Load();
        w.Step(3);
        EXPECT_FALSE(w.Find<SaveNotice>()->panel->activeInHierarchy());
        Settings::Install(before);
    }
    store.reset();
    std::filesystem::remove_all(dir);
}
