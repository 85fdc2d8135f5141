// GameGUITest.cpp -- the crosshair: drawn at the screen centre only while its static flag is on.
#include <gtest/gtest.h>

#include "worldgen/HudState.h"
#include "platform/ui/GUI.h"
#include "tests/ui/HudFixture.h"
#include "ui/GameGUI.h"

namespace {

struct CrosshairScene : HudFixture {
    GameGUI* crosshair = t.scene().CreateObject("GUI Manager")->AddComponent<GameGUI>();

    std::vector<GuiCommand> Labels() const { return gui().OfType(GuiCommandType::Label); }
};

TEST(GameGUI, DrawsThePlusOnlyWhileTheFlagIsOn) {
    CrosshairScene s;
    s.Step();
    EXPECT_TRUE(s.Labels().empty());   // off until the world generator ends loading

    HudState::GameGUI_off_on = true;
    s.Step();
    const auto labels = s.Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "+");
    // One character in the default label style: 7 + 2 * 2 wide and 13 + 2 * 1 high, centred on
    // (640, 360) of the 1280 x 720 headless screen.
    EXPECT_EQ(labels[0].rect, Rect(634.5f, 352.5f, 11.0f, 15.0f));

    HudState::GameGUI_off_on = false;
    s.Step();
    EXPECT_TRUE(s.Labels().empty());
}

TEST(GameGUI, FollowsTheScreenSizeAndTheLabelStyle) {
    CrosshairScene s;
    HudState::GameGUI_off_on = true;
    Screen::width = 1000;
    Screen::height = 500;
    s.ui->SetScreenSize({1000.0f, 500.0f});
    const GUIStyle saved = GUI::skin.label;
    GUI::skin.label.charWidth = 10.0f;   // 10 + 4 = 14 wide
    s.Step();
    GUI::skin.label = saved;
    const auto labels = s.Labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].rect, Rect(493.0f, 242.5f, 14.0f, 15.0f));
}

TEST(GameGUI, PauseMessagesSwitchItOffAndOn) {
    CrosshairScene s;
    HudState::GameGUI_off_on = true;
    s.crosshair->gameObject().SendMessage("OnPause");
    EXPECT_FALSE(s.crosshair->enabled());
    s.Step();
    EXPECT_TRUE(s.Labels().empty());   // paused: hidden although the flag is on

    s.crosshair->gameObject().SendMessage("OnResume");
    EXPECT_TRUE(s.crosshair->enabled());
    s.Step();
    EXPECT_EQ(s.Labels().size(), 1u);
}

}  // namespace
