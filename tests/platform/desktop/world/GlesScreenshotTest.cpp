// GlesScreenshotTest.cpp -- the loaded world drawn through an OpenGL ES 3.0 context (a phone's GL)
// looks like the desktop OpenGL one: same seed, same frame, same window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/desktop/PixelImage.h"
#include "tests/platform/desktop/world/GameWindowRun.h"

namespace {

// Both contexts run on the same rasteriser here, but the ES shaders are compiled with other
// default precisions, so pixels may round the other way: measured with Mesa 22 (llvmpipe), about
// 6 % of the pixels differ, by one level of 255 in a channel, and none by more. A pixel differs
// when one of its channels is more than kChannelTolerance levels away; at most kDifferingShare
// of all pixels may differ (a wrong texture, a missing fog or a shifted HUD would change far more).
constexpr int kChannelTolerance = 3;
constexpr double kDifferingShare = 0.001;

struct Difference {
    int largest = 0;        // the largest channel difference anywhere
    long differing = 0;     // pixels with a channel beyond kChannelTolerance
    long pixels = 0;
};

Difference Compare(const PixelImage& a, const PixelImage& b) {
    Difference d;
    d.pixels = static_cast<long>(a.width) * a.height;
    for (size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
        d.largest = std::max(d.largest, worst);
        d.differing += worst > kChannelTolerance ? 1 : 0;
    }
    return d;
}

PixelImage ShootWorld(const std::string& name, bool gles) {
    const ShotDir dir(name);
    std::vector<std::string> start = {"--new-game", "3", "--seed", "1"};
    if (gles) start.push_back("--gles");
    // 700 frames: loaded at 521, and the player has fallen from y = 100 onto the ground.
    return Play(start, dir / "save", 700, name, dir / "shot.png");
}

TEST(GlesWindow, LoadedWorldMatchesTheDesktopGlPicture) {
    const PixelImage desktop = ShootWorld("world-gl", false);
    const PixelImage es = ShootWorld("world-gles", true);
    ASSERT_EQ(desktop.width, 1280);
    ASSERT_EQ(desktop.height, 720);
    ASSERT_EQ(es.width, desktop.width);
    ASSERT_EQ(es.height, desktop.height);

    // Two empty frames would match as well: the world shows sky, terrain and the HUD.
    std::set<uint32_t> colours;
    for (int y = 0; y < desktop.height; y += 4)
        for (int x = 0; x < desktop.width; x += 4) {
            const Color32 c = desktop.PixelAt(x, y);
            colours.insert((uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b);
        }
    EXPECT_GT(colours.size(), 200u);

    const Difference d = Compare(desktop, es);
    EXPECT_LE(static_cast<double>(d.differing), kDifferingShare * static_cast<double>(d.pixels))
        << d.differing << " of " << d.pixels << " pixels differ by more than " << kChannelTolerance
        << " levels; the largest difference is " << d.largest;
    RecordProperty("largest_channel_difference", d.largest);
    RecordProperty("differing_pixels", static_cast<int>(d.differing));
}

}  // namespace
