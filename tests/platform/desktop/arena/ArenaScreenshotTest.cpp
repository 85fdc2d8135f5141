// ArenaScreenshotTest.cpp -- harness fights in a window: the two HP bars with their portraits, a
// melee with the cone's particles, and a fireball in flight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/platform/desktop/ShotOfRun.h"

namespace {

bool Near(Color32 c, int r, int g, int b, int tolerance = 24) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}
// The bars' fills: Color(0.30, 0.80, 0.35) for the player, Color(0.90, 0.30, 0.25) for the
// opponent; the fireball's core Color(1.0, 0.45, 0.1), unlit.
bool IsPlayerFill(Color32 c) { return Near(c, 77, 204, 89); }
bool IsEnemyFill(Color32 c) { return Near(c, 230, 77, 64); }
bool IsFireCore(Color32 c) { return Near(c, 255, 115, 26, 40); }

PixelImage Shoot(const std::string& name, const std::string& setup, int frames) {
    return ShotOfRun(BLOCKWILD_EXE, "arena-" + name, {"--arena", setup, "--frames", std::to_string(frames)});
}

// Pixels of a kind in the rectangle [x0, x1) × [y0, y1), rows from the top.
template <class F>
int Count(const PixelImage& shot, int x0, int x1, int y0, int y1, F is) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += is(shot.PixelAt(x, y)) ? 1 : 0;
    return n;
}

TEST(ArenaWindow, AMeleeEmptiesPartOfTheBarsAndAFireballFliesBetweenTheFighters) {
    // Melee against cone, 7 s in: the player's bar on the top row, the opponent's under it,
    // partly emptied. At this scale the bars run from x 280 to 1007, rows 23-50 and 77-103.
    const PixelImage melee = Shoot("melee", "player=Bee,enemy=Bulb,player_points=3/3/3,enemy_points=3/3/3,seed=3", 700);
    ASSERT_EQ(melee.width, 1280);
    const int player_fill = Count(melee, 285, 1000, 26, 48, IsPlayerFill);
    const int enemy_fill = Count(melee, 285, 1000, 80, 101, IsEnemyFill);
    EXPECT_GT(player_fill, 1000);
    EXPECT_GT(enemy_fill, 1000);
    const int full_bar = (1000 - 285) * (101 - 80);
    EXPECT_LT(enemy_fill, full_bar * 8 / 10);
    EXPECT_EQ(Count(melee, 285, 1000, 26, 48, IsEnemyFill), 0) << "each bar on its own row";

    // Fireballs against melee: 0.6 s in, the first fireball is between the two.
    const PixelImage fire = Shoot("fireball", "player=Bat,enemy=Bee,seed=3", 60);
    EXPECT_GT(Count(fire, 440, 760, 250, 400, IsFireCore), 20);
    EXPECT_EQ(Count(melee, 440, 760, 250, 400, IsFireCore), 0);
}

}  // namespace
