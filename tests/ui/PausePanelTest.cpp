// PausePanelTest.cpp -- the pause panel: hidden until paused, its buttons and the view-distance slider.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "audio/SoundVolumes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/Camera.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/ui/HudFixture.h"
#include "ui/GUIManager.h"
#include "ui/PausePanel.h"

namespace {

struct PanelScene : HudFixture {
    GUIManager* manager = nullptr;
    Camera* camera = nullptr;
    PausePanel panel;
    std::vector<std::string> clicked;

    AudioSystem* audio = t.engine().AddSystem(std::make_unique<AudioSystem>());

    // `prepare` runs once the scene's store is installed, before anything is built.
    explicit PanelScene(const std::function<void()>& prepare = {}) {
        if (prepare) prepare();
        Scene& s = t.scene();
        s.BeginBuild();
        camera = s.CreateObject("Main Camera")->AddComponent<Camera>();
        manager = s.CreateObject("GUI Manager")->AddComponent<GUIManager>();
        manager->player_cam = camera;
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        panel = PausePanel::Build(*canvas, *manager);
        // As the scene binds the builder's operations.
        panel.save->onClick.AddListener([this] { clicked.push_back("Save_butt"); });
        panel.menu->onClick.AddListener([this] { clicked.push_back("menuSave"); });
        panel.newWorld->onClick.AddListener([this] { clicked.push_back("New_World_button"); });
        s.EndBuild();
        Step();
    }

    // The centre of a widget in screen points (origin bottom-left), where a press lands on it.
    Vector2 CentreOf(const Component& widget) const {
        const Rect r = *ui->ScreenRectOf(widget.gameObject());
        return Vector2(r.center().x, static_cast<float>(Screen::height) - r.center().y);
    }
    // A point `fraction` of the way along a widget, left to right, at its middle height.
    Vector2 AlongOf(const Component& widget, float fraction) const {
        const Rect r = *ui->ScreenRectOf(widget.gameObject());
        return Vector2(r.x + r.width * fraction, static_cast<float>(Screen::height) - r.center().y);
    }
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> out;
        for (const UIDrawItem& item : ui->CollectDrawList())
            if (item.kind == UIDrawKind::Text) out.push_back(item.text);
        return out;
    }
};

TEST(PausePanel, HiddenWhilePlayingAndShownWithItsControlsWhilePaused) {
    PanelScene s;
    EXPECT_EQ(s.manager->panel_pause.get(), s.panel.panel);
    EXPECT_EQ(s.manager->slider.get(), s.panel.slider);
    EXPECT_TRUE(s.ShownTexts().empty());

    s.Tap(KeyCode::Escape);
    EXPECT_EQ(s.ShownTexts(),
              (std::vector<std::string>{"Pause", "View distance", "80", "Resume", "Save", "Menu", "New world", "Sound",
                                        "Master", "100 %", "Effects", "80 %", "Music", "50 %"}));
}

TEST(PausePanel, ButtonsReachTheirHandlersAndResumeUnpauses) {
    PanelScene s;
    s.Tap(KeyCode::Escape);
    for (Button* b : {s.panel.save, s.panel.menu, s.panel.newWorld})
        EXPECT_EQ(s.ui->ClickAt(s.CentreOf(*b)), b);
    EXPECT_EQ(s.clicked, (std::vector<std::string>{"Save_butt", "menuSave", "New_World_button"}));
    EXPECT_EQ(Time::timeScale, 0.0f);

    EXPECT_EQ(s.ui->ClickAt(s.CentreOf(*s.panel.resume)), s.panel.resume);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_TRUE(s.ShownTexts().empty());
}

TEST(PausePanel, PressingTheSliderSetsTheViewDistance) {
    PanelScene s;
    EXPECT_EQ(s.panel.slider->value(), 80.0f);   // the default, set at creation
    EXPECT_EQ(s.camera->farClipPlane, 80.0f);
    s.Tap(KeyCode::Escape);

    // A press jumps the value to the pointer: the middle of 20..200 is 110.
    EXPECT_EQ(s.ui->ClickAt(s.CentreOf(*s.panel.slider)), s.panel.slider);
    EXPECT_EQ(s.panel.slider->value(), 110.0f);
    EXPECT_EQ(s.camera->farClipPlane, 110.0f);
    EXPECT_EQ(Settings::GetInt("PlayerFar"), 110);
    EXPECT_EQ(s.panel.distance->text, "110");   // the value shown beside the track
}

TEST(PausePanel, ValueBesideTheSliderFollowsChangesFromCode) {
    PanelScene s;
    // As the manager sets a stored distance at creation; the slider clamps to its range.
    for (const auto& [set, shown] : {std::pair{150.0f, "150"}, std::pair{500.0f, "200"}, std::pair{20.4f, "20"}}) {
        s.panel.slider->SetValue(set);
        EXPECT_EQ(s.panel.distance->text, shown) << set;
    }
}

TEST(PausePanel, VolumeSlidersStoreAndApplyTheirVolumes) {
    PanelScene s;
    s.Tap(KeyCode::Escape);
    struct Case { Slider* slider; const char* key; float (AudioSystem::*applied)() const; };
    for (const Case& c : {Case{s.panel.sound.master, SoundVolumes::kMasterKey, &AudioSystem::masterVolume},
                          Case{s.panel.sound.effects, SoundVolumes::kEffectsKey, &AudioSystem::effectsVolume},
                          Case{s.panel.sound.music, SoundVolumes::kMusicKey, &AudioSystem::musicVolume}}) {
        EXPECT_FALSE(Settings::HasKey(c.key)) << "nothing is stored until the player moves a slider";
        // A press a quarter along the track sets a quarter of 0..100.
        EXPECT_EQ(s.ui->ClickAt(s.AlongOf(*c.slider, 0.25f)), c.slider) << c.key;
        EXPECT_EQ(c.slider->value(), 25.0f);
        EXPECT_FLOAT_EQ(Settings::GetFloat(c.key), 0.25f) << c.key;
        EXPECT_FLOAT_EQ((s.audio->*c.applied)(), 0.25f) << c.key;
    }
    EXPECT_EQ(s.panel.sound.musicValue->text, "25 %");
}

TEST(PausePanel, VolumeSlidersStartAtTheStoredVolumes) {
    struct Case { float stored, shown; const char* text; };
    for (const Case c : {Case{0.2f, 20.0f, "20 %"}, Case{0.0f, 0.0f, "0 %"}, Case{7.0f, 100.0f, "100 %"},
                         Case{-1.0f, 0.0f, "0 %"}}) {
        PanelScene s([&] { Settings::SetFloat(SoundVolumes::kMusicKey, c.stored); });
        EXPECT_EQ(s.panel.sound.music->value(), c.shown) << c.stored;
        EXPECT_EQ(s.panel.sound.musicValue->text, c.text) << c.stored;
        EXPECT_EQ(s.panel.sound.master->value(), SoundVolumes::kDefaultMaster * 100.0f);
    }
}

TEST(PausePanel, PausingHoldsTheWorldsSoundsAndThePanelSoundsOpenAndClose) {
    PanelScene s;
    EXPECT_FALSE(s.audio->paused());
    s.Tap(KeyCode::Escape);
    EXPECT_TRUE(s.audio->paused());
    EXPECT_EQ(s.ui->ClickAt(s.CentreOf(*s.panel.resume)), s.panel.resume);
    EXPECT_FALSE(s.audio->paused());
    std::vector<std::string> names;
    for (const PlayedSound& p : s.audio->played()) names.push_back(p.clip);
    // No click clip is installed in this scene (the music director does that), so the resume
    // button is silent here.
    EXPECT_EQ(names, (std::vector<std::string>{"panel_open", "panel_close"}));
}

}  // namespace
