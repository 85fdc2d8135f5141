// GameGUI.cpp -- the crosshair image, where it is drawn and its pause messages.
#include "ui/GameGUI.h"

#include <cmath>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Texture2D.h"
#include "platform/services/Screen.h"
#include "platform/ui/GUI.h"
#include "worldgen/HudState.h"

namespace {

std::shared_ptr<Texture2D> MakeCrosshair() {
    constexpr int n = GameGUI::kSize, arm = GameGUI::kArm;
    constexpr int lo = (n - arm) / 2;   // first texel of the arm across its thickness
    auto t = std::make_shared<Texture2D>(n, n);
    t->name = "Crosshair";
    t->filterMode = FilterMode::Point;
    t->wrapMode = TextureWrapMode::Clamp;
    const Color32 dark(20, 20, 20, 230), light(245, 245, 245, 255);
    // The outline: both bars one texel thicker on each side; the light bars over them leave a
    // one-texel dark rim all round, the ends included.
    t->FillRect(lo - 1, 0, arm + 2, n, dark);
    t->FillRect(0, lo - 1, n, arm + 2, dark);
    t->FillRect(lo, 1, arm, n - 2, light);
    t->FillRect(1, lo, n - 2, arm, light);
    t->Apply();
    return t;
}

}  // namespace

const std::shared_ptr<Texture2D>& GameGUI::CrosshairTexture() {
    static const std::shared_ptr<Texture2D> texture = MakeCrosshair();
    return texture;
}

GameGUI::GameGUI() {
    RegisterMessage("OnResume", [this] { OnResume(); });
    RegisterMessage("OnPause", [this] { OnPause(); });
}

void GameGUI::OnGUI() {
    if (!HudState::GameGUI_off_on) return;
    // On whole pixels, so that each texel covers one pixel: half a pixel left of and above the
    // centre when the screen's side and the mark's differ in parity.
    const float side = static_cast<float>(kSize);
    const float x = std::floor((static_cast<float>(Screen::width) - side) / 2.0f);
    const float y = std::floor((static_cast<float>(Screen::height) - side) / 2.0f);
    GUI::DrawTexture(Rect(x, y, side, side), CrosshairTexture());
}

void GameGUI::OnResume() { SetEnabled(true); }

void GameGUI::OnPause() { SetEnabled(false); }
