// QuitPauseSystem.cpp -- the pause sent at quitting.
#include "app/QuitPauseSystem.h"

#include "platform/core/SceneManager.h"

void QuitPauseSystem::ApplicationQuit() {
    if (paused_) return;
    paused_ = true;
    if (Scene* scene = SceneManager::Current().active()) scene->SendApplicationPause(true);
}
