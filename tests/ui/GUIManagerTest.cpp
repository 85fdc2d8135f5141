// GUIManagerTest.cpp -- pause on Escape and the pause button, messages and their order, view distance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/store/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "tests/ui/HudFixture.h"
#include "ui/GUIManager.h"
#include "ui/PauseGUI.h"
#include "ui/PausePanel.h"

namespace {

// Writes every pause message it receives into a shared log, as a receiver on the manager's object.
class MessageLog : public Component {
public:
    std::vector<std::string>* log = nullptr;
    MessageLog() {
        RegisterMessage("OnPause", [this] { log->push_back("OnPause"); });
        RegisterMessage("OnResume", [this] { log->push_back("OnResume"); });
    }
};

// The world scene's HUD as the scene builds it, loaded as scene "models": manager, crosshair and
// pause flag on one object, the pause panel on a canvas, a touch-controls panel, the camera.
struct PauseScene : HudFixture {
    std::vector<std::string> log;
    bool withSlider = true;
    GameObject* hud = nullptr;
    GUIManager* manager = nullptr;
    GameGUI* crosshair = nullptr;
    PauseGUI* pauseGui = nullptr;
    Camera* camera = nullptr;
    GameObject* touchPanel = nullptr;
    PausePanel panel;

    // `storedFar` is written as "PlayerFar" before the scene loads (0: left unset).
    explicit PauseScene(int storedFar = 0, bool slider = true) : withSlider(slider) {
        if (storedFar != 0) Settings::SetInt("PlayerFar", storedFar);
        t.engine().scenes().Register("models", [this](Scene& s) { Build(s); });
        Reload();
    }

    void Reload() {
        log.clear();
        panel = PausePanel();
        t.engine().LoadSceneNow("models");
    }

    void Build(Scene& s) {
        camera = s.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->farClipPlane = 1000.0f;
        hud = s.CreateObject("GUI Manager");
        hud->AddComponent<MessageLog>()->log = &log;
        manager = hud->AddComponent<GUIManager>();
        crosshair = hud->AddComponent<GameGUI>();
        pauseGui = hud->AddComponent<PauseGUI>();
        manager->player_cam = camera;
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        if (withSlider) panel = PausePanel::Build(*canvas, *manager);
        touchPanel = s.CreateObject("Touch Controls", &canvas->transform());
        manager->Cf2_panel = touchPanel;
        manager->bag.Pause = [this](bool paused) {
            // Where the panels stand when the bag hears of it shows the order of the steps.
            log.push_back(std::string("Bag.Pause(") + (paused ? "true" : "false") + ") panel=" +
                          (panel.panel && panel.panel->activeSelf() ? "shown" : "hidden") +
                          " touch=" + (touchPanel->activeSelf() ? "shown" : "hidden"));
        };
    }
};

TEST(GUIManager, CreationResumesHidesTheCursorAndSwitchesTheHudOn) {
    PauseScene s;
    EXPECT_EQ(s.log, (std::vector<std::string>{"OnResume"}));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
    EXPECT_TRUE(s.crosshair->enabled());
    EXPECT_FALSE(s.pauseGui->enabled());
    EXPECT_FALSE(s.panel.panel->activeSelf());   // built hidden; nothing at creation shows it
}

TEST(GUIManager, EscapePausesAndResumesInOrderAndTellsTheBag) {
    PauseScene s;
    s.Step();
    s.log.clear();

    s.Tap(KeyCode::Escape);
    // Pause: message, panel shown, touch controls hidden, then the bag.
    EXPECT_EQ(s.log, (std::vector<std::string>{"OnPause", "Bag.Pause(true) panel=shown touch=hidden"}));
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(GUIManager::IsPause());
    EXPECT_FALSE(GUIManager::IsPlaying());
    EXPECT_TRUE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_FALSE(s.crosshair->enabled());
    EXPECT_TRUE(s.pauseGui->enabled());

    // Paused frames stand still in scaled time, but the manager still reads the keys.
    const float before = Time::time;
    s.Step(5);
    EXPECT_EQ(Time::time, before);
    EXPECT_EQ(Time::timeScale, 0.0f);

    s.log.clear();
    s.Tap(KeyCode::Escape);
    // Resume: message, panel hidden, the bag (touch controls not yet back), touch controls shown.
    EXPECT_EQ(s.log, (std::vector<std::string>{"OnResume", "Bag.Pause(false) panel=hidden touch=hidden"}));
    EXPECT_TRUE(s.touchPanel->activeSelf());
    EXPECT_FALSE(s.panel.panel->activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(Cursor::visible);
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
    EXPECT_TRUE(s.crosshair->enabled());
    EXPECT_FALSE(s.pauseGui->enabled());
    s.Step();
    EXPECT_GT(Time::time, before);
}

TEST(GUIManager, EscapeWithoutABagStillPauses) {
    PauseScene s;
    s.manager->bag.Pause = nullptr;
    s.Tap(KeyCode::Escape);
    EXPECT_EQ(Time::timeScale, 0.0f);
    EXPECT_TRUE(s.panel.panel->activeSelf());
    EXPECT_FALSE(s.touchPanel->activeSelf());
}

// The bag must hear of every pause, or its energy catch-up would use stale times.
TEST(GUIManager, PauseButtonsToggleLikeEscapeAndTellTheBag) {
    using Toggle = void (GUIManager::*)();
    for (Toggle toggle : {&GUIManager::PauseButton, &GUIManager::On_Save_Restart}) {
        PauseScene s;
        s.Step();
        s.log.clear();
        (s.manager->*toggle)();
        EXPECT_EQ(s.log, (std::vector<std::string>{"OnPause", "Bag.Pause(true) panel=shown touch=hidden"}));
        EXPECT_EQ(Time::timeScale, 0.0f);
        EXPECT_TRUE(s.panel.panel->activeSelf());
        EXPECT_FALSE(s.touchPanel->activeSelf());
        EXPECT_TRUE(Cursor::visible);

        s.log.clear();
        (s.manager->*toggle)();
        EXPECT_EQ(s.log, (std::vector<std::string>{"OnResume", "Bag.Pause(false) panel=hidden touch=shown"}));
        EXPECT_EQ(Time::timeScale, 1.0f);
        EXPECT_FALSE(s.panel.panel->activeSelf());
        EXPECT_TRUE(s.touchPanel->activeSelf());
        EXPECT_FALSE(Cursor::visible);
    }
}

TEST(GUIManager, ResumeButtonOfThePanelUnpauses) {
    PauseScene s;
    s.Tap(KeyCode::Escape);
    ASSERT_TRUE(s.ui->Click(*s.panel.resume));
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_FALSE(s.panel.panel->activeSelf());
    EXPECT_TRUE(s.touchPanel->activeSelf());
}

TEST(GUIManager, HiddenCursorIsLockedEveryFrame) {
    PauseScene s;
    // Something else let go of the lock while the cursor stays hidden: the manager takes it back.
    Cursor::lockState = CursorLockMode::None;
    s.Step();
    EXPECT_EQ(Cursor::lockState, CursorLockMode::Locked);
    // A shown cursor (inventory or pause) is left free.
    Cursor::visible = true;
    Cursor::lockState = CursorLockMode::None;
    s.Step();
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
}

TEST(GUIManager, ViewDistanceAtCreationFromTheStore) {
    // The panel's slider runs 30..150 in whole units.
    struct Case {
        int stored;        // "PlayerFar" before the scene (0 = unset)
        float slider;      // slider value after creation
        float far;         // camera far clipping distance
        int storedAfter;   // "PlayerFar" after creation
    };
    const Case cases[] = {
        {0, 80.0f, 80.0f, 80},       // unset: 80 stored, and the bound slider sets the camera
        {120, 120.0f, 120.0f, 120},  // restored as stored
        {500, 150.0f, 150.0f, 150},  // clamped by the slider; the clamped value is stored back
        // Non-zero, clamped up to the minimum where the slider already stands: the slider does not
        // move, so it reports no change and the stored value stays as it was.
        {-7, 30.0f, 30.0f, -7},
        {30, 30.0f, 30.0f, 30},      // equal to where the slider stands: the camera still takes it
    };
    for (const Case& c : cases) {
        PauseScene s(c.stored);
        EXPECT_EQ(s.panel.slider->value(), c.slider) << c.stored;
        EXPECT_EQ(s.camera->farClipPlane, c.far) << c.stored;
        EXPECT_EQ(Settings::GetInt("PlayerFar"), c.storedAfter) << c.stored;
    }
}

TEST(GUIManager, ViewDistanceWithoutASliderStillStoresTheDefault) {
    PauseScene s(0, false);
    EXPECT_EQ(Settings::GetInt("PlayerFar"), GUIManager::kDefaultPlayerFar);
    EXPECT_EQ(s.camera->farClipPlane, 1000.0f);   // nothing to read the distance from
}

TEST(GUIManager, SliderChangeSetsTheCameraAndStoresTheWholePart) {
    PauseScene s;
    s.panel.slider->SetValue(97.6f);   // a whole-number slider rounds to 98
    EXPECT_EQ(s.camera->farClipPlane, 98.0f);
    EXPECT_EQ(Settings::GetInt("PlayerFar"), 98);

    // A free slider keeps the fraction for the camera; the store keeps the whole part.
    s.panel.slider->SetWholeNumbers(false);
    s.panel.slider->SetValue(64.75f);
    EXPECT_EQ(s.camera->farClipPlane, 64.75f);
    EXPECT_EQ(Settings::GetInt("PlayerFar"), 64);
}

TEST(GUIManager, ViewDistanceChosenInOneVisitIsRestoredInTheNext) {
    PauseScene s;
    s.panel.slider->SetValue(133.0f);
    s.Reload();
    EXPECT_EQ(s.panel.slider->value(), 133.0f);
    EXPECT_EQ(s.camera->farClipPlane, 133.0f);
    EXPECT_EQ(Settings::GetInt("PlayerFar"), 133);
}

TEST(GUIManager, CachedInstanceIsFoundByTypeAndRefoundAfterItIsDestroyed) {
    PauseScene s;
    GUIManager* first = s.manager;
    EXPECT_EQ(GUIManager::guimanager(), first);
    // The next visit of the scene has a manager of its own; the cached one went with the old scene.
    s.Reload();
    ASSERT_NE(s.manager, first);
    EXPECT_EQ(GUIManager::guimanager(), s.manager);
    Component::Destroy(s.hud);
    s.Step();
    EXPECT_EQ(GUIManager::guimanager(), nullptr);
    GUIManager* other = s.t.scene().CreateObject("Second")->AddComponent<GUIManager>();
    EXPECT_EQ(GUIManager::guimanager(), other);
}

}  // namespace
