// BagScreenshotTest.cpp -- the bag screen and the shop in a window, landscape and portrait: the
// screen's square backdrop inside the window, its tabs, and the centred offer with its price.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/PixelImage.h"
#include "tests/platform/desktop/GameShot.h"

namespace {

namespace fs = std::filesystem;

struct Size {
    int w, h;
};
const Size kSizes[] = {{1280, 720}, {720, 1280}};

bool Near(Color32 c, int r, int g, int b, int tolerance = 14) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
// The bag's panel colour Color(0.12, 0.14, 0.20), drawn at 0.96 alpha over the world.
bool IsBackdrop(Color32 c) { return Near(c, 31, 36, 51, 18); }
bool IsLight(Color32 c) { return c.r > 215 && c.g > 215 && c.b > 215; }

// Runs the game at seed 1 (loaded at frame 521) with `script` at `size`, and keeps frame `frames`.
PixelImage Shoot(const std::string& name, Size size, const std::string& script, int frames) {
    return ShootGame(BLOCKWILD_EXE, "bag-" + name,
                     {"--seed", "1", "--frames", std::to_string(frames), "--window-size",
                      std::to_string(size.w) + "x" + std::to_string(size.h)},
                     script);
}

// Canvas units to pixels: 1920 x 1080 matched half by width, half by height, so 2/3 on both sizes.
constexpr float kScale = 2.0f / 3.0f;
int PixelX(Size s, float units) { return static_cast<int>(s.w / 2 + units * kScale); }
int PixelY(Size s, float units) { return static_cast<int>(s.h / 2 - units * kScale); }

int CountIn(const PixelImage& shot, int x0, int y0, int x1, int y1, bool (*test)(Color32)) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(shot.height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(shot.width, x1); ++x) n += test(shot.PixelAt(x, y)) ? 1 : 0;
    return n;
}

}  // namespace

TEST(BagWindow, BagScreenShowsItsSquareBackdropAndTabsOnBothScreens) {
    for (const Size s : kSizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const PixelImage shot = Shoot("bag-" + std::to_string(s.w), s, "at 6 click Bag Button\n", 640);
        ASSERT_EQ(shot.width, s.w);
        ASSERT_EQ(shot.height, s.h);
        // The backdrop: 1060 units square about the centre, so 707 pixels; its inner area is mostly
        // the panel colour, and the window's edges beyond it are not.
        const int inner = CountIn(shot, PixelX(s, -500), PixelY(s, 30), PixelX(s, -60), PixelY(s, -40), IsBackdrop);
        const int area = (PixelX(s, -60) - PixelX(s, -500)) * (PixelY(s, -40) - PixelY(s, 30));
        EXPECT_GT(inner, area * 6 / 10);
        EXPECT_FALSE(IsBackdrop(shot.PixelAt(PixelX(s, -545), s.h / 2)));
        EXPECT_TRUE(IsBackdrop(shot.PixelAt(PixelX(s, -520), s.h / 2)));
        // The four light tab buttons along the top of the square.
        for (float x : {-360.0f, -110.0f, 140.0f, 420.0f})
            EXPECT_GT(CountIn(shot, PixelX(s, x - 50), PixelY(s, 490), PixelX(s, x + 50), PixelY(s, 450), IsLight), 500)
                << "tab at " << x;
    }
}

TEST(BagWindow, ShopShowsTheCentredOfferItsPriceAndTheBuyButton) {
    for (const Size s : kSizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        const PixelImage shot = Shoot("shop-" + std::to_string(s.w), s, "at 6 click Bag Button\nat 6.1 click Shop Tab\n", 700);
        ASSERT_EQ(shot.width, s.w);
        // The balls offer in the centre: the ball icon's teal body.
        auto teal = [](Color32 c) { return Near(c, 43, 179, 163, 30); };
        EXPECT_GT(CountIn(shot, PixelX(s, -90), PixelY(s, 260), PixelX(s, 90), PixelY(s, 150), +teal), 400);
        // The coin beside the price, and the light Buy button below.
        auto gold = [](Color32 c) { return Near(c, 242, 194, 48, 30); };
        EXPECT_GT(CountIn(shot, PixelX(s, 105), PixelY(s, -125), PixelX(s, 155), PixelY(s, -175), +gold), 50);
        EXPECT_GT(CountIn(shot, PixelX(s, -120), PixelY(s, -220), PixelX(s, 120), PixelY(s, -280), IsLight), 3000);
    }
}
