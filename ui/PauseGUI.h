// PauseGUI.h -- a component that is enabled exactly while the game is paused.
#pragma once

#include "platform/core/Component.h"

// Lives on the GUIManager's object and follows its "OnPause"/"OnResume" messages; what hangs on
// its enabled state is up to the scene.
class PauseGUI : public Component {
public:
    PauseGUI();

    void OnResume();
    void OnPause();
};
