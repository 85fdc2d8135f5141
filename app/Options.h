// Options.h -- the blockwild command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Options {
    bool help = false;
    bool headless = false;
    // Frames to run; absent: until the game quits (headless: until the world has loaded and the
    // input script has played its last step, then kSettleFrames more; at most kMaxHeadlessFrames).
    std::optional<long> frames;
    std::optional<uint64_t> seed;
    std::string save_dir;       // empty: the user's data directory
    std::string report;         // JSON summary written at exit
    std::string screenshot;     // PNG of the last frame (window only)
    std::string input;          // scripted input timeline
    // Window size in pixels (window only); absent: the window's default 1280 x 720.
    std::optional<std::pair<int, int>> window_size;
    bool gles = false;          // ask for an OpenGL ES 3.0 context, as on a phone (window only)
    std::optional<int> new_game;   // world size 3, 4 or 5
    bool continue_game = false;
    std::string arena;          // --arena SETUP: harness fights instead of the game
    std::optional<long> autoplay;   // --autoplay SECONDS of game time after loading
    bool mute = false;          // no sound out; sounds are still recorded for the report

    static constexpr long kSettleFrames = 100;
    static constexpr long kMaxHeadlessFrames = 1000000;
};

struct ParseResult {
    Options options;
    std::string error;   // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* UsageText();
