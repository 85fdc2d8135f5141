// Application.h -- process-wide settings and requests scripts make of the application.
#pragma once

#include <string>

struct Application {
    // Frames per second the window loop aims for; -1 leaves it to vsync.
    static inline int targetFrameRate = -1;
    static inline bool isFocused = true;
    // True once Quit() was asked; the loop ends after the current frame.
    static inline bool quitRequested = false;
    // True in the headless runner and in tests: no window exists.
    static inline bool isHeadless = true;

    static void Quit() { quitRequested = true; }
    // Opens `url` in the desktop's browser (headless: logs it). See services/LinkOpener.
    static void OpenURL(const std::string& url);
};
