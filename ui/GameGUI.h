// GameGUI.h -- the crosshair: a "+" at the screen centre while the HUD is on.
#pragma once

#include "platform/core/Component.h"

// Lives on the GUIManager's object, so the manager's "OnPause"/"OnResume" switch it off and on;
// it draws while the game's HudState says so (off while the world is loading).
class GameGUI : public Component {
public:
    GameGUI();

    void OnGUI() override;

    void OnResume();
    void OnPause();
};
