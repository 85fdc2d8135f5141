// MenuWindowTest.cpp -- the menu in a window, landscape and upright, pressed by touch; the skins in its
// preview; the minimap in the corner of the world.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/platform/desktop/world/GameWindowRun.h"

namespace {

// Canvas units are 2/3 of a pixel on 1280 x 720 and on 720 x 1280 alike (the canvas matches width
// and height half each), so a widget at canvas (0, y) from the centre sits at row H/2 - y * 2/3.
// The buttons' light grey Color(0.93) and the rate panel's Color(0.95, 0.80, 0.30) in 8 bits.
bool IsButton(Color32 c) { return Near(c, 237, 237, 237); }
bool IsRatePanel(Color32 c) { return Near(c, 242, 204, 77); }

TEST(MenuWindow, StartAndRatePanelsFitLandscapeAndUprightScreens) {
    struct Case {
        const char* size;
        int width, height;
    };
    for (const Case& c : {Case{"1280x720", 1280, 720}, Case{"720x1280", 720, 1280}}) {
        const ShotDir dir(std::string("menu-") + c.size);
        const PixelImage shot =
            Play({"--window-size", c.size}, dir / "save", 20, std::string("menu-") + c.size, dir / "shot.png");
        ASSERT_EQ(shot.width, c.width) << c.size;
        ASSERT_EQ(shot.height, c.height) << c.size;
        const int cx = c.width / 2, cy = c.height / 2;
        // Play (560 x 84 units at 40 above the centre) and the rate panel (700 x 250 at 260 below).
        EXPECT_TRUE(IsButton(shot.PixelAt(cx - 150, cy - 27))) << c.size;
        EXPECT_TRUE(IsRatePanel(shot.PixelAt(cx - 220, cy + 173 - 70))) << c.size;
        // No game controls over the menu: its corners show the start panel's plain colour.
        EXPECT_TRUE(Near(shot.PixelAt(60, c.height - 60), 26, 41, 66)) << c.size;
        EXPECT_TRUE(Near(shot.PixelAt(c.width - 60, c.height - 60), 26, 41, 66)) << c.size;
    }
}

// The skin preview (140 units square, centred 250 below the middle) after Play, and after the
// fourth skin's button (84 units square at x = 48, y = -370) was touched: the hair band in its
// top rows and the shirt below the face.
TEST(MenuWindow, TouchingASkinShowsItInThePreview) {
    const std::string play = "at 0.05 touch 0 began 640 387\nat 0.06 touch 0 ended 640 387\n";
    struct Case {
        const char* name;
        std::string script;
        Color32 hair;
    };
    const Case cases[] = {
        {"skin1", play, Color32(70, 44, 24)},
        {"skin4", play + "at 0.10 touch 0 began 672 113\nat 0.11 touch 0 ended 672 113\n", Color32(150, 60, 30)},
    };
    for (const Case& c : cases) {
        const ShotDir dir(std::string("menu-") + c.name);
        {
            std::ofstream(dir / "touch.txt") << c.script;
        }
        const PixelImage shot = Play({"--input", dir / "touch.txt"}, dir / "save", 20, c.name, dir / "shot.png");
        ASSERT_EQ(shot.width, 1280);
        EXPECT_TRUE(Near(shot.PixelAt(640, 484), c.hair.r, c.hair.g, c.hair.b)) << c.name;
    }
}

TEST(MenuWindow, MinimapShowsTheGroundAndThePlayersMarkerInTheTopRightCorner) {
    const ShotDir dir("minimap");
    const PixelImage shot = Play({"--new-game", "3", "--seed", "1"}, dir / "save", 700, "minimap", dir / "shot.png");
    ASSERT_EQ(shot.width, 1280);
    // A square of 0.3 x 720 = 216 pixels, 16 from the top and right edges: x 1048..1264, y 16..232.
    int red_near_centre = 0, sky = 0;
    for (int y = 16; y < 232; ++y)
        for (int x = 1048; x < 1264; ++x) {
            const Color32 c = shot.PixelAt(x, y);
            const bool near_centre = std::abs(x - 1156) < 24 && std::abs(y - 124) < 24;
            if (near_centre && Near(c, 230, 40, 40, 40)) ++red_near_centre;
            sky += (c.b > 180 && c.b > c.r + 40) ? 1 : 0;
        }
    EXPECT_GT(red_near_centre, 20) << "no marker at the minimap's centre";
    // Seen from above there is ground, not the sky the player camera shows at the top.
    EXPECT_LT(sky, 216 * 216 / 10);
}

}  // namespace
