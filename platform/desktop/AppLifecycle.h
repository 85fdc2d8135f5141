// AppLifecycle.h -- turns focus, background and close notices into the engine's pause and quit.
#pragma once

class Engine;

// The window reports what happened to it; this decides when the game hears about it. The game
// is paused while the window is unfocused, minimised or in the background, and hears each
// change once: a pause is always followed by at most one resume, and a resume never comes
// without a pause before it (a window that gains focus at start-up sends nothing).
class AppLifecycle {
public:
    explicit AppLifecycle(Engine& engine) : engine_(&engine) {}

    void SetFocused(bool focused);
    void SetMinimized(bool minimized);
    void SetInBackground(bool background);

    // The window is closing or the game asked to quit: sends the quitting callback once, which
    // lets the engine commit the settings store. Later calls do nothing.
    void Quit();

    bool paused() const { return paused_; }
    bool quitting() const { return quit_sent_; }

private:
    void Update();

    Engine* engine_;
    bool focused_ = true;
    bool minimized_ = false;
    bool background_ = false;
    bool paused_ = false;
    bool quit_sent_ = false;
};
