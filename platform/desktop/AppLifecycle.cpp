// AppLifecycle.cpp -- pause, resume and quit sent once per change.
#include "platform/desktop/AppLifecycle.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"

void AppLifecycle::SetFocused(bool focused) {
    focused_ = focused;
    Application::isFocused = focused;
    Update();
}

void AppLifecycle::SetMinimized(bool minimized) {
    minimized_ = minimized;
    Update();
}

void AppLifecycle::SetInBackground(bool background) {
    background_ = background;
    Update();
}

void AppLifecycle::Quit() {
    if (quit_sent_) return;
    quit_sent_ = true;
    engine_->ApplicationQuit();
}

void AppLifecycle::Update() {
    // After the quitting callback the game is gone as far as it knows; no pause follows.
    if (quit_sent_) return;
    const bool should_pause = !focused_ || minimized_ || background_;
    if (should_pause == paused_) return;
    paused_ = should_pause;
    engine_->ApplicationPause(paused_);
}
