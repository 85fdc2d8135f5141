// LoadingWindowTest.cpp -- loading in the window catches up with its work: it reports its wall
// time, and the world it leaves is the one a headless run of the same seed leaves.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/platform/desktop/ShotOfRun.h"
#include "tests/platform/desktop/world/GameWindowRun.h"

namespace {

// Loading the largest world takes about 1 080 frames; the rest lets the player land and settle.
// In the window loading's frames are short (it runs as fast as its work), so the fall from the
// start height happens after it, in drawn frames of about 0.01 s: 900 of them leave 9 s for it.
constexpr int kFrames = 2000;

// Runs the game on a new world of size 5 at a fixed seed, windowed or headless, and reads the
// run's report.
nlohmann::json RunAndReport(bool headless, const ShotDir& dir, const std::string& name) {
    std::vector<std::string> words = {BLOCKWILD_EXE, "--new-game", "5", "--seed", "7",
                                      "--save-dir", dir / (name + "-save"), "--frames", std::to_string(kFrames),
                                      "--report", dir / (name + ".json")};
    if (headless) words.push_back("--headless");
    RunToEnd(std::move(words));
    std::ifstream in(dir / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

TEST(LoadingWindow, EndsWithTheHeadlessWorldAndReportsItsWallTime) {
    const ShotDir dir("loading-window");
    const nlohmann::json headless = RunAndReport(true, dir, "headless");
    const nlohmann::json window = RunAndReport(false, dir, "window");
    ASSERT_TRUE(headless.is_object());
    ASSERT_TRUE(window.is_object());

    EXPECT_EQ(window["frames"], kFrames) << "a bounded run counts every game frame, drawn or not";
    // Loading counts frames, not seconds: the same passes end in the same frame.
    ASSERT_GT(headless["loading_frames"].get<long>(), 0);
    EXPECT_EQ(window["loading_frames"], headless["loading_frames"]);
    EXPECT_EQ(headless["columns_built"], 81);   // every column within radius 5
    EXPECT_EQ(window["columns_built"], headless["columns_built"]);
    EXPECT_EQ(window["chunks_meshed"], headless["chunks_meshed"]);

    const auto& p = window["player_position"];
    const auto& q = headless["player_position"];
    ASSERT_EQ(p.size(), 3u);
    ASSERT_EQ(q.size(), 3u);
    // Both fell straight down from the same start onto the same ground.
    EXPECT_EQ(window["player_grounded"], true);
    EXPECT_EQ(headless["player_grounded"], true);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i].get<double>(), q[i].get<double>(), 0.05) << "axis " << i;

    // The window's loading ended within the run and says how long it took (the figure itself is
    // a reported measurement, not a test of speed).
    const double wall = window["loading_wall_seconds"].get<double>();
    EXPECT_GT(wall, 0.0);
    EXPECT_LT(wall, window["wall_seconds"].get<double>());
    std::printf("loading_wall_seconds (window, size 5): %.3f\n", wall);
}

}  // namespace
