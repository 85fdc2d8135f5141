// QuitPauseSystem.h -- closing the game counts as going to the background: the scene hears a pause.
#pragma once

#include "platform/core/EngineSystem.h"

// The game saves when the application is paused (the builder's save); on a phone, closing
// always passes through the background first. Here a window can be closed and a headless run
// can end without that, so when the quitting callback comes while the game is not paused, the
// loaded scene is told it is paused first. Add it before the store system, whose own quitting
// callback then commits what the pause wrote.
class QuitPauseSystem : public EngineSystem {
public:
    void ApplicationPause(bool paused) override { paused_ = paused; }
    void ApplicationQuit() override;

private:
    bool paused_ = false;
};
