// WorldScreenshotTest.cpp -- the game in a window: the loading screen with its bar, the world from
// the player's eyes with the crosshair (the on-screen controls wait for a touch), and the same
// trees after a continue.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/desktop/PixelImage.h"
#include "tests/platform/desktop/world/GameWindowRun.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280;   // the window's default size
constexpr int kHeight = 720;

// The loading screen's backdrop, Color(0.10, 0.14, 0.20) in 8 bits, and the bar's fill
// Color(0.36, 0.78, 0.34).
bool IsBackdrop(Color32 c) { return Near(c, 26, 36, 51); }
bool IsBarFill(Color32 c) { return Near(c, 92, 199, 87, 24); }

// Runs a new world of size 3 with a fixed seed in a fresh save directory and keeps the last
// frame of `frames`.
PixelImage Shoot(const std::string& name, int frames) {
    const ShotDir dir(name);
    return Play({"--new-game", "3", "--seed", "1"}, dir / "save", frames, name, dir / "shot.png");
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

    // The crosshair at the screen centre: a light cross, with a dark rim at the ends of its arms
    // so that it reads on light ground too.
    int white = 0, dark = 0;
    for (int y = kHeight / 2 - 10; y <= kHeight / 2 + 10; ++y)
        for (int x = kWidth / 2 - 10; x <= kWidth / 2 + 10; ++x) {
            const Color32 c = shot.PixelAt(x, y);
            white += (c.r > 225 && c.g > 225 && c.b > 225) ? 1 : 0;
            dark += (c.r < 50 && c.g < 50 && c.b < 50) ? 1 : 0;
        }
    EXPECT_GE(white, 30);
    EXPECT_GE(dark, 20);
}

TEST(WorldWindow, TreesAfterContinueAreTheTreesBeforeTheQuit) {
    // Seed 6 shows three trees from where the player lands; quitting saves the world, and the
    // continued run (other random draws) stands the player at the saved place again.
    const ShotDir dir("trees");
    const PixelImage before = Play({"--new-game", "3", "--seed", "6"}, dir / "save", 700, "trees-before",
                                   dir / "before.png");
    const PixelImage after = Play({"--continue", "--seed", "2"}, dir / "save", 700, "trees-after",
                                  dir / "after.png");
    ASSERT_EQ(before.width, kWidth);
    ASSERT_EQ(after.width, kWidth);
    ASSERT_EQ(after.height, before.height);
    // Wild creatures and their prompts come from the random draws, which differ between the two
    // runs: only pixels that are ground, leaves or wood in both pictures are compared.
    const auto natural = [](Color32 c) {
        const bool greenish = c.g >= c.r && c.g + 10 >= c.b;
        const bool woody = std::abs(c.r - c.g) < 60 && c.b <= c.g && c.r >= c.b;
        const bool whitish = c.r > 200 && c.g > 200 && c.b > 200;
        return (greenish || woody) && !whitish;
    };
    int backdrop = 0, differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Color32 a = before.PixelAt(x, y), b = after.PixelAt(x, y);
            backdrop += IsBackdrop(b) ? 1 : 0;
            if (natural(a) && natural(b)) differ += Near(a, b.r, b.g, b.b, 8) ? 0 : 1;
        }
    EXPECT_LT(backdrop, kWidth * kHeight / 100) << "the loading screen is still up";
    // Trees of other wood and leaves at the same places change tens of thousands of pixels
    // (about 85 000 here when two of the three come back as other kinds).
    EXPECT_LT(differ, kWidth * kHeight / 200);
}

}  // namespace
