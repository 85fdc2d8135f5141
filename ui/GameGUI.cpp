// GameGUI.cpp -- the crosshair label and its pause messages.
#include "ui/GameGUI.h"

#include <string>

#include "platform/math/Rect.h"
#include "platform/services/Screen.h"
#include "platform/ui/GUI.h"
#include "worldgen/HudState.h"

namespace {
const std::string kCrosshair = "+";
}  // namespace

GameGUI::GameGUI() {
    RegisterMessage("OnResume", [this] { OnResume(); });
    RegisterMessage("OnPause", [this] { OnPause(); });
}

void GameGUI::OnGUI() {
    if (!HudState::GameGUI_off_on) return;
    // A rectangle of the text's own size in the default label style, centred on the screen.
    const Vector2 size = GUI::skin.label.CalcSize(kCrosshair);
    const float cx = static_cast<float>(Screen::width) / 2.0f;
    const float cy = static_cast<float>(Screen::height) / 2.0f;
    GUI::Label(Rect(cx - size.x / 2.0f, cy - size.y / 2.0f, size.x, size.y), kCrosshair);
}

void GameGUI::OnResume() { SetEnabled(true); }

void GameGUI::OnPause() { SetEnabled(false); }
