// PauseGUITest.cpp -- the pause flag component: enabled exactly between "OnPause" and "OnResume".
#include <gtest/gtest.h>

#include "tests/ui/HudFixture.h"
#include "ui/PauseGUI.h"

namespace {

TEST(PauseGUI, EnabledByPauseAndDisabledByResume) {
    HudFixture s;
    GameObject* hud = s.t.scene().CreateObject("GUI Manager");
    PauseGUI* flag = hud->AddComponent<PauseGUI>();
    hud->SendMessage("OnResume");
    EXPECT_FALSE(flag->enabled());
    hud->SendMessage("OnPause");
    EXPECT_TRUE(flag->enabled());
    hud->SendMessage("OnPause");   // twice in a row stays enabled
    EXPECT_TRUE(flag->enabled());
    hud->SendMessage("OnResume");
    EXPECT_FALSE(flag->enabled());
}

}  // namespace
