// GameGUITest.cpp -- the crosshair: an outlined cross drawn at the screen centre only while its
// static flag is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worldgen/HudState.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/GUI.h"
#include "tests/ui/HudFixture.h"
#include "ui/GameGUI.h"

namespace {

struct CrosshairScene : HudFixture {
    GameGUI* crosshair = t.scene().CreateObject("GUI Manager")->AddComponent<GameGUI>();

    // Everything the crosshair drew: one image and no text.
    std::vector<GuiCommand> Marks() const {
        EXPECT_TRUE(gui().OfType(GuiCommandType::Label).empty());
        return gui().OfType(GuiCommandType::Texture);
    }
};

TEST(GameGUI, DrawsTheMarkOnlyWhileTheFlagIsOn) {
    CrosshairScene s;
    s.Step();
    EXPECT_TRUE(s.Marks().empty());   // off until the world generator ends loading

    HudState::GameGUI_off_on = true;
    s.Step();
    const auto marks = s.Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].texture, GameGUI::CrosshairTexture());
    EXPECT_EQ(marks[0].uv, Rect(0.0f, 0.0f, 1.0f, 1.0f));
    // 19 pixels square (the old text "+" was 11 x 15), centred on (640, 360) of the 1280 x 720
    // headless screen to the whole pixel below: each texel on one pixel.
    EXPECT_EQ(marks[0].rect, Rect(630.0f, 350.0f, 19.0f, 19.0f));

    HudState::GameGUI_off_on = false;
    s.Step();
    EXPECT_TRUE(s.Marks().empty());
}

TEST(GameGUI, FollowsTheScreenSize) {
    CrosshairScene s;
    HudState::GameGUI_off_on = true;
    Screen::width = 1001;
    Screen::height = 500;
    s.ui->SetScreenSize({1001.0f, 500.0f});
    s.Step();
    const auto marks = s.Marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].rect, Rect(491.0f, 240.0f, 19.0f, 19.0f));
}

// Row by row from the top of the 19 x 19 image: '#' light, 'o' the dark outline, '.' clear.
TEST(GameGUI, TheMarkIsALightCrossWithADarkRimAllRound) {
    const auto& t = GameGUI::CrosshairTexture();
    ASSERT_EQ(t->width(), 19);
    ASSERT_EQ(t->height(), 19);
    EXPECT_EQ(t->filterMode, FilterMode::Point);   // crisp edges at any screen size
    const std::string end = std::string(7, '.') + "ooooo" + std::string(7, '.');
    const std::string arm = std::string(7, '.') + "o###o" + std::string(7, '.');
    const std::string bar = "o" + std::string(17, '#') + "o";
    std::vector<std::string> want;
    want.push_back(end);
    for (int i = 0; i < 6; ++i) want.push_back(arm);
    // The rows where the arms cross: the vertical bar's rim is covered by the horizontal bar.
    want.push_back("oooooooo###oooooooo");
    for (int i = 0; i < 3; ++i) want.push_back(bar);
    want.push_back("oooooooo###oooooooo");
    for (int i = 0; i < 6; ++i) want.push_back(arm);
    want.push_back(end);
    ASSERT_EQ(want.size(), 19u);
    for (int row = 0; row < 19; ++row) {
        std::string got;
        for (int x = 0; x < 19; ++x) {
            const Color32 c = t->GetPixel32(x, 18 - row);
            if (c.a == 0) got += '.';
            else if (c.r > 200 && c.g > 200 && c.b > 200) got += '#';
            else if (c.r < 60 && c.g < 60 && c.b < 60) got += 'o';
            else got += '?';
        }
        EXPECT_EQ(got, want[row]) << "row " << row;
    }
}

TEST(GameGUI, PauseMessagesSwitchItOffAndOn) {
    CrosshairScene s;
    HudState::GameGUI_off_on = true;
    s.crosshair->gameObject().SendMessage("OnPause");
    EXPECT_FALSE(s.crosshair->enabled());
    s.Step();
    EXPECT_TRUE(s.Marks().empty());   // paused: hidden although the flag is on

    s.crosshair->gameObject().SendMessage("OnResume");
    EXPECT_TRUE(s.crosshair->enabled());
    s.Step();
    EXPECT_EQ(s.Marks().size(), 1u);
}

}  // namespace
