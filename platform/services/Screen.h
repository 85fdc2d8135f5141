// Screen.h -- the screen size in pixels and its density, set by the window; read by UI code.
#pragma once

struct Screen {
    // Headless runs and tests see a 1280 x 720 screen at 96 dots per inch.
    static constexpr int kHeadlessWidth = 1280;
    static constexpr int kHeadlessHeight = 720;
    static constexpr float kHeadlessDpi = 96.0f;

    static inline int width = kHeadlessWidth;
    static inline int height = kHeadlessHeight;
    static inline float dpi = kHeadlessDpi;

    // Back to the headless size (tests that changed it).
    static void ResetToHeadless() {
        width = kHeadlessWidth;
        height = kHeadlessHeight;
        dpi = kHeadlessDpi;
    }
};
