// GameGUI.h -- the crosshair: a "+" at the screen centre while the HUD is on.
#pragma once

#include "platform/core/Component.h"

// Lives on the GUIManager's object, so the manager's "OnPause"/"OnResume" switch it off and on;
// the world generator turns the whole HUD off while the world is loading.
class GameGUI : public Component {
public:
    // True: the crosshair is drawn. Set by the world generator (false at the start of loading,
    // true at its end).
    static inline bool GameGUI_off_on = false;

    GameGUI();

    void OnGUI() override;

    void OnResume();
    void OnPause();
};
