// DebugOverlay.h -- the FPS counter (F3) and the key bindings help (F1), drawn with Dear ImGui.
#pragma once

#include <string>
#include <utility>
#include <vector>

class FrameStats;

class DebugOverlay {
public:
    bool showFps = false;
    bool showHelp = false;
    // (keys, what they do), one help line each.
    std::vector<std::pair<std::string, std::string>> helpLines;

    // Precondition: an ImGui frame is open.
    void Draw(const FrameStats& stats) const;
    // The FPS line as shown: "16.7 ms  60 fps  123 draw calls".
    static std::string FpsText(const FrameStats& stats);
};
