// GameWindowRun.h -- runs the game binary in a window with --screenshot and reads the picture back.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/PixelImage.h"
#include "tests/platform/desktop/ShotOfRun.h"

// Each channel within `tolerance` of (r, g, b).
inline bool Near(Color32 c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

// A fresh directory of its own, removed with everything in it at the end.
class ShotDir {
public:
    explicit ShotDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("blockwild-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ShotDir() { std::filesystem::remove_all(path_); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Runs the game with `start` (its start options), keeping saves in `save`, for `frames` frames,
// and answers the last frame. BLOCKWILD_SHOT_DIR keeps the pictures for a look.
inline PixelImage Play(const std::vector<std::string>& start, const std::string& save, int frames,
                       const std::string& name, const std::string& shot) {
    const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
    const std::string path = keep ? (std::filesystem::path(keep) / (name + ".png")).string() : shot;
    std::vector<std::string> args = {BLOCKWILD_EXE};
    args.insert(args.end(), start.begin(), start.end());
    args.insert(args.end(), {"--save-dir", save, "--frames", std::to_string(frames), "--screenshot", path});
    return RunForShot(std::move(args), path);
}
