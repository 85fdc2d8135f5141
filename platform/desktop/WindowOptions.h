// WindowOptions.h -- how the desktop window opens and paces its frames.
#pragma once

#include <string>

#include "platform/desktop/GlDialect.h"

struct WindowOptions {
    std::string title = "Blockwild";
    int width = 1280;    // window size in screen pixels
    int height = 720;
    bool resizable = true;
    bool fullscreen = false;   // desktop-sized borderless; F11 toggles it later
    bool vsync = true;
    // Wait between frames so that Application::targetFrameRate is not exceeded.
    bool pace = true;
    // When > 0 every frame advances the engine by exactly this many seconds instead of the
    // measured frame time (screenshots and scripted runs that must repeat).
    double fixedFrameSeconds = 0.0;
    // Keep the last frame of each bounded run for SaveScreenshot (a pixel read-back per run).
    bool keepLastFrame = true;
    bool showFps = false;    // the F3 overlay, open from the start
    bool showHelp = false;   // the F1 overlay, open from the start
    // The context asked for: OpenGL 3.3 core, or OpenGL ES 3.0 as on a phone.
    GlDialect dialect = DefaultGlDialect();
};
