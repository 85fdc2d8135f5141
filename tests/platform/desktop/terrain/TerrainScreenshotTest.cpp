// TerrainScreenshotTest.cpp -- the terrain demonstration scene in a real window: sky above, varied ground below.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tests/platform/desktop/TestWindowOptions.h"
#include "platform/core/Core.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "scenes/TerrainDemo.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

WindowOptions SmallWindow() { return TestWindowOptions(kWidth, kHeight); }

// Bluish and bright, within a few steps of the sky's colours.
bool IsSky(Color32 c) {
    const Color sky = RenderSettings::skyColor, horizon = RenderSettings::horizonColor;
    auto near = [&](const Color& s) {
        return std::abs(c.r - s.r * 255.0f) < 40.0f && std::abs(c.g - s.g * 255.0f) < 40.0f &&
               std::abs(c.b - s.b * 255.0f) < 40.0f;
    };
    return c.b > c.r && (near(sky) || near(horizon));
}

TEST(TerrainScreenshot, ShowsSkyAboveAndManyGroundColoursBelow) {
    ASSERT_TRUE(DesktopWindow::DisplayAvailable()) << "run with SDL_VIDEODRIVER=offscreen";
    ScopedSettings settings;
    // Fixed world seeds: the same terrain on every run.
    Settings::SetFloat("First1", 12.5f);
    Settings::SetFloat("First2", -33.25f);
    Settings::SetInt("Perlin3D", 77);
    Engine engine;
    engine.scenes().Register(kTerrainDemoSceneName, BuildTerrainDemoScene);
    engine.LoadSceneNow(kTerrainDemoSceneName);
    DesktopWindow window;
    ASSERT_TRUE(window.Open(SmallWindow())) << window.error();
    // Frame 1 generates the area and marks its chunks, frame 2 meshes them, then they show.
    ASSERT_EQ(window.RunFrames(engine, 4), 4);
    // BLOCKWILD_SHOT names a file to keep the picture in, for a look.
    const char* keep = std::getenv("BLOCKWILD_SHOT");
    const std::string path =
        keep ? keep : (std::filesystem::temp_directory_path() / "blockwild-terrain-shot.png").string();
    ASSERT_TRUE(window.SaveScreenshot(path));
    const PixelImage shot = PixelImage::ReadPng(path);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The camera looks down over the area from above: the top rows are sky.
    int sky = 0, samples = 0;
    for (int x = 0; x < kWidth; x += 8, ++samples) sky += IsSky(shot.PixelAt(x, 3)) ? 1 : 0;
    EXPECT_GT(sky, samples * 9 / 10) << "top row is not sky";

    // The lower half is terrain: hardly any sky, and many colours from the lit, textured blocks.
    std::set<uint32_t> colours;
    int lower_sky = 0, lower = 0;
    for (int y = kHeight / 2; y < kHeight; y += 2)
        for (int x = 0; x < kWidth; x += 2, ++lower) {
            const Color32 c = shot.PixelAt(x, y);
            lower_sky += IsSky(c) ? 1 : 0;
            colours.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        }
    EXPECT_LT(lower_sky, lower / 20) << "the lower half shows sky";
    EXPECT_GT(colours.size(), 300u);

    // Chunk meshes go to the GPU once per rebuild: with nothing rebuilt, later frames upload none.
    ASSERT_EQ(window.RunFrames(engine, 2), 2);
    EXPECT_EQ(window.renderStats().meshUploads, 0);
    EXPECT_EQ(window.renderStats().colorUploads, 0);
    window.Quit();
}

}  // namespace
