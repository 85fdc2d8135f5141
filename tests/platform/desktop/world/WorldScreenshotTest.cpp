// WorldScreenshotTest.cpp -- the game in a window: the loading screen with its bar, then the world
// from the player's eyes with the crosshair and the on-screen controls.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/PixelImage.h"
#include "tests/platform/desktop/GameShot.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280;   // the window's default size
constexpr int kHeight = 720;

// The loading screen's backdrop, Color(0.10, 0.14, 0.20) in 8 bits, and the bar's fill
// Color(0.36, 0.78, 0.34).
bool Near(Color32 c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
bool IsBackdrop(Color32 c) { return Near(c, 26, 36, 51); }
bool IsBarFill(Color32 c) { return Near(c, 92, 199, 87, 24); }

// Runs the game with a fixed seed in a fresh save directory and keeps the last frame of `frames`.
PixelImage Shoot(const std::string& name, int frames) {
    return ShootGame(BLOCKWILD_EXE, name, {"--seed", "1", "--frames", std::to_string(frames)});
}

TEST(WorldWindow, LoadingScreenShowsItsTitleAndAPartlyFilledBar) {
    // 60 frames: a few columns into loading, which takes 521 frames at this seed.
    const PixelImage shot = Shoot("loading", 60);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The backdrop covers the screen: the world being built behind it does not show.
    int backdrop = 0, samples = 0;
    for (int y = 0; y < kHeight; y += 6)
        for (int x = 0; x < kWidth; x += 6, ++samples) backdrop += IsBackdrop(shot.PixelAt(x, y)) ? 1 : 0;
    EXPECT_GT(backdrop, samples * 8 / 10);

    // The bar (1000 x 48 canvas units, centred 60 below the middle: rows 384..416 at 2/3 scale)
    // is filled from its left end by the passes done so far out of 150.
    const int row = 400;
    int fill = 0, first_fill = -1;
    for (int x = 0; x < kWidth; ++x)
        if (IsBarFill(shot.PixelAt(x, row))) {
            ++fill;
            if (first_fill < 0) first_fill = x;
        }
    EXPECT_NEAR(first_fill, 307, 3);   // the bar's left end: 640 - 500 * 2/3
    EXPECT_GT(fill, 0);
    EXPECT_LT(fill, 667 / 2);          // far from full

    // The title: bright pixels in the band above the bar.
    int bright = 0;
    for (int y = 250; y < 310; ++y)
        for (int x = 400; x < 880; ++x) {
            const Color32 c = shot.PixelAt(x, y);
            bright += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    EXPECT_GT(bright, 200);
}

TEST(WorldWindow, WorldAfterLoadingShowsSkyGroundAndTheCrosshair) {
    // 700 frames: loaded at 521, and the player has fallen from y = 100 onto the ground.
    const PixelImage shot = Shoot("world", 700);
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    int backdrop = 0, samples = 0;
    std::set<uint32_t> colours;
    for (int y = 0; y < kHeight; y += 4)
        for (int x = 0; x < kWidth; x += 4, ++samples) {
            const Color32 c = shot.PixelAt(x, y);
            backdrop += IsBackdrop(c) ? 1 : 0;
            colours.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        }
    EXPECT_LT(backdrop, samples / 100) << "the loading screen is still up";
    // Textured, lit blocks give many colours; a flat screen gives a handful.
    EXPECT_GT(colours.size(), 500u);

    // Some sky along the top right (the view is level, the horizon near the middle).
    int sky = 0;
    for (int x = kWidth / 2; x < kWidth; x += 8) {
        const Color32 c = shot.PixelAt(x, 10);
        sky += (c.b > 180 && c.b > c.r + 40) ? 1 : 0;
    }
    EXPECT_GT(sky, 10);

    // The crosshair: the "+" in the default label style, white, at the screen centre.
    int white = 0;
    for (int y = kHeight / 2 - 6; y <= kHeight / 2 + 6; ++y)
        for (int x = kWidth / 2 - 6; x <= kWidth / 2 + 6; ++x) {
            const Color32 c = shot.PixelAt(x, y);
            white += (c.r > 225 && c.g > 225 && c.b > 225) ? 1 : 0;
        }
    EXPECT_GE(white, 3);
}

}  // namespace
