// TestWindowOptions.h -- the small, unpaced, fixed-step window the window tests open.
#pragma once

#include "platform/desktop/WindowOptions.h"

// Every frame advances the engine by exactly 0.01 s, so runs repeat frame for frame.
inline WindowOptions TestWindowOptions(int width, int height) {
    WindowOptions o;
    o.width = width;
    o.height = height;
    o.vsync = false;
    o.pace = false;
    o.fixedFrameSeconds = 0.01;
    return o;
}
