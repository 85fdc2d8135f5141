// StoreSystemTest.cpp -- the frame's writes commit together at its end, and on pause, quit and scene load.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreSystem.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/TempDir.h"
#include "tests/support/TestEngine.h"

namespace {

// What the settings file held at some point of the frame, seen through a second connection.
struct DiskProbe {
    std::optional<std::string> a, b;
};

RawDatabase* g_raw = nullptr;

DiskProbe ReadDisk() { return {g_raw->Value("a"), g_raw->Value("b")}; }

// Writes two keys from its frame callbacks and looks at the disk later in the same frame.
class FrameWriter : public Component {
public:
    DiskProbe late;
    int late_read_b = -1;

    void Update() override {
        Settings::SetInt("a", Time::frameCount);
    }
    void LateUpdate() override {
        Settings::SetInt("b", Time::frameCount * 10);
        late = ReadDisk();
        late_read_b = Settings::GetInt("b");
    }
};

class StoreSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        system_ = engine_.engine().AddSystem(std::make_unique<StoreSystem>(SettingsStore::Open(dir_.path())));
        raw_ = std::make_unique<RawDatabase>(dir_.db());
        g_raw = raw_.get();
    }
    void TearDown() override { g_raw = nullptr; }

    TempDir dir_;
    TestEngine engine_;
    StoreSystem* system_ = nullptr;
    std::unique_ptr<RawDatabase> raw_;
};

TEST_F(StoreSystemTest, InstallsItsStoreForTheFacade) {
    EXPECT_EQ(Settings::Installed(), &system_->store());
    Settings::SetInt("Coins", 8);
    EXPECT_EQ(system_->store().GetInt("Coins"), 8);
}

TEST_F(StoreSystemTest, FrameWritesAreVisibleAtOnceAndOnDiskAtFrameEnd) {
    FrameWriter* w = engine_.scene().CreateObject("writer")->AddComponent<FrameWriter>();
    engine_.Step();
    // Mid-frame: the store answers the new value, the file has neither key yet.
    EXPECT_EQ(w->late_read_b, 10);
    EXPECT_EQ(w->late.a, std::nullopt);
    EXPECT_EQ(w->late.b, std::nullopt);
    EXPECT_EQ(raw_->Value("a"), "1");
    EXPECT_EQ(raw_->Value("b"), "10");

    engine_.Step();
    // Frame 2 mid-way: the file holds all of frame 1 and nothing of frame 2.
    EXPECT_EQ(w->late.a, "1");
    EXPECT_EQ(w->late.b, "10");
    EXPECT_EQ(raw_->Value("a"), "2");
    EXPECT_EQ(raw_->Value("b"), "20");
    EXPECT_FALSE(system_->store().hasPendingWrites());
}

TEST_F(StoreSystemTest, PauseCommitsAndResumeDoesNot) {
    Settings::SetInt("a", 1);
    engine_.engine().ApplicationPause(false);
    EXPECT_EQ(raw_->Value("a"), std::nullopt);
    engine_.engine().ApplicationPause(true);
    EXPECT_EQ(raw_->Value("a"), "1");
}

TEST_F(StoreSystemTest, QuitCommits) {
    Settings::SetString("b", "bye");
    engine_.engine().ApplicationQuit();
    EXPECT_EQ(raw_->Value("b"), "bye");
}

// The game's component that saves when the application goes to the background: its write is
// made before the store commits for the pause.
class SavesOnPause : public Component {
public:
    void OnApplicationPause(bool paused) override {
        if (paused) Settings::SetString("a", "saved on pause");
    }
};

TEST_F(StoreSystemTest, ComponentsSavingOnPauseAreCommittedByThatPause) {
    engine_.scene().CreateObject("saver")->AddComponent<SavesOnPause>();
    engine_.Step();
    engine_.engine().ApplicationPause(true);
    EXPECT_EQ(raw_->Value("a"), "saved on pause");
}

// Records what the disk holds at each step of a scene change.
class SceneChangeProbe : public EngineSystem {
public:
    DiskProbe before_unload, after_load;
    void BeforeSceneUnload() override { before_unload = ReadDisk(); }
    void AfterSceneLoad() override { after_load = ReadDisk(); }
};

class LeavesOnDestroy : public Component {
public:
    void Update() override {
        Settings::SetInt("a", 5);
        SceneManager::Current().LoadScene("next");
    }
    void OnDestroy() override { Settings::SetInt("b", 6); }
};

TEST_F(StoreSystemTest, SceneLoadCommitsBeforeTheUnloadAndAfterTheLoad) {
    auto* probe = engine_.engine().AddSystem(std::make_unique<SceneChangeProbe>());  // runs after the store
    engine_.engine().scenes().Register("next", [](Scene&) {});
    engine_.scene().CreateObject("leaver")->AddComponent<LeavesOnDestroy>();
    engine_.Step();
    // Before the old scene goes, the frame's writes so far are on disk; the unload's write is
    // on disk once the new scene is built, before the frame ends.
    EXPECT_EQ(probe->before_unload.a, "5");
    EXPECT_EQ(probe->before_unload.b, std::nullopt);
    EXPECT_EQ(probe->after_load.a, "5");
    EXPECT_EQ(probe->after_load.b, "6");
}

TEST_F(StoreSystemTest, NewGameWipeAndKeptCountersCommitTogetherBeforeTheLoad) {
    Settings::SetInt("a", 1);
    Settings::SetInt("b", 2);
    engine_.Step();
    auto* probe = engine_.engine().AddSystem(std::make_unique<SceneChangeProbe>());
    engine_.engine().scenes().Register("next", [](Scene&) {});
    Settings::DeleteAll();
    Settings::SetInt("b", 3);
    engine_.engine().LoadSceneNow("next");
    EXPECT_EQ(probe->before_unload.a, std::nullopt);
    EXPECT_EQ(probe->before_unload.b, "3");
    EXPECT_EQ(raw_->Count(), 1);
}

TEST(StoreSystem, CommitsAndUninstallsWhenTheEngineEnds) {
    TempDir dir;
    {
        TestEngine engine;
        StoreSystem* system = engine.engine().AddSystem(std::make_unique<StoreSystem>(SettingsStore::Open(dir.path())));
        EXPECT_EQ(Settings::Installed(), &system->store());
        Settings::SetInt("Day", 23);
    }
    EXPECT_EQ(Settings::Installed(), nullptr);
    EXPECT_EQ(SettingsStore::Open(dir.path())->GetInt("Day"), 23);
}

}  // namespace
