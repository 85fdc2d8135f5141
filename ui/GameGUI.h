// GameGUI.h -- the crosshair: an outlined "+" at the screen centre while the HUD is on.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class Texture2D;

// Lives on the GUIManager's object, so the manager's "OnPause"/"OnResume" switch it off and on;
// it draws while the game's HudState says so (off while the world is loading).
class GameGUI : public Component {
public:
    // The mark's side in pixels: a light cross kArm pixels thick with a one-pixel dark outline,
    // so that it reads on snow as well as in a cave.
    static constexpr int kSize = 19;
    static constexpr int kArm = 3;

    GameGUI();

    void OnGUI() override;

    void OnResume();
    void OnPause();

    // The mark's image, kSize x kSize, made once and shared; transparent outside the cross.
    static const std::shared_ptr<Texture2D>& CrosshairTexture();
};
