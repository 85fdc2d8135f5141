// PanelsWindowTest.cpp -- the game plays itself (--autoplay) in a window to the frame where a
// player first sees a trainer bot's panel, a wild creature's panel, the summoned creature
// following, or the award panel; the picture shows it where the run's report says it stands.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "creatures/MobletNames.h"
#include "platform/desktop/PixelImage.h"
#include "platform/math/Rect.h"
#include "scenes/CreatureBody.h"
#include "scenes/WorldPanel.h"
#include "tests/platform/desktop/world/GameWindowRun.h"

namespace {

// 100 s of autoplay on a new world of size 3: the seeds are chosen so that each thing is seen
// early and in full view (a bot's panel near frame 730 and the summoned creature following near
// 1490 at seed 13, a creature's panel near 660 at seed 17, an award panel near 2280 at seed 16).
constexpr int kAutoplaySeconds = 100;

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    nlohmann::json j;
    in >> j;
    return j;
}

Color32 ToColor32(Color c) {
    auto ch = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return Color32{ch(c.r), ch(c.g), ch(c.b), 255};
}

struct Sighting {
    long long frame = -1;   // the frame it was first seen in, headless and in the window
    Rect rect;              // where the window run's report puts it on the last frame
    std::string species;    // the summoned creature's
    PixelImage shot;
};

// Plays headless to find the first frame `kind` is seen in, then the same game in the window up
// to `later` frames after that, keeping its report and picture.
Sighting SeeFirst(const std::string& kind, int seed, int later = 0) {
    const ShotDir dir("panels-" + kind);
    const std::vector<std::string> game = {"--new-game", "3", "--seed", std::to_string(seed), "--autoplay",
                                           std::to_string(kAutoplaySeconds)};
    std::vector<std::string> headless = {BLOCKWILD_EXE, "--headless"};
    headless.insert(headless.end(), game.begin(), game.end());
    headless.insert(headless.end(), {"--save-dir", dir / "headless", "--report", dir / "headless.json"});
    RunToEnd(headless);
    Sighting s;
    s.frame = ReadJson(dir / "headless.json")["panels_first_frame"].value(kind, -1LL);
    if (s.frame <= 0) {
        ADD_FAILURE() << "seed " << seed << " no longer shows \"" << kind << "\" in " << kAutoplaySeconds
                      << " s of autoplay: pick another seed";
        return s;
    }

    const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
    const std::string shot = keep ? (std::filesystem::path(keep) / ("panels-" + kind + ".png")).string() : dir / "shot.png";
    std::vector<std::string> window = {BLOCKWILD_EXE};
    window.insert(window.end(), game.begin(), game.end());
    window.insert(window.end(), {"--frames", std::to_string(s.frame + later), "--save-dir", dir / "window", "--report",
                                 dir / "window.json", "--screenshot", shot});
    RunToEnd(window);
    const nlohmann::json report = ReadJson(dir / "window.json");
    EXPECT_EQ(report["panels_first_frame"].value(kind, -1LL), s.frame)
        << "the window plays the same frames as a headless run";
    const std::string key = kind == "companion" ? "companion_rect" : kind + "_panel_rect";
    const std::vector<double> r = report.value(key, std::vector<double>());
    if (r.size() == 4) s.rect = Rect(static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]),
                                     static_cast<float>(r[3]));
    else ADD_FAILURE() << kind << " is not on the screen at the last frame";
    s.species = report.value("companion_species", std::string());
    s.shot = PixelImage::ReadPng(shot);
    return s;
}

// The share of the pixels of `r` (whole pixels inside it, clipped to the picture) that pass `is`.
template <class F> double Share(const PixelImage& shot, const Rect& r, F is) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(r.x))), y0 = std::max(0, static_cast<int>(std::ceil(r.y)));
    const int x1 = std::min(shot.width, static_cast<int>(std::floor(r.xMax())));
    const int y1 = std::min(shot.height, static_cast<int>(std::floor(r.yMax())));
    long n = 0, hit = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) hit += is(shot.PixelAt(x, y)) ? 1 : 0;
    return n ? static_cast<double>(hit) / static_cast<double>(n) : 0.0;
}

// The band `width` pixels wide around `r`, as four rectangles.
std::vector<Rect> Ring(const Rect& r, float width) {
    return {Rect(r.x - width, r.y - width, r.width + 2 * width, width), Rect(r.x - width, r.yMax(), r.width + 2 * width, width),
            Rect(r.x - width, r.y, width, r.height), Rect(r.xMax(), r.y, width, r.height)};
}

bool IsText(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }

// A world panel: its backdrop fills most of the rectangle the report gives, with light text on
// it, and stops at its edges.
void ExpectPanelAt(const Sighting& s, Color backdrop) {
    ASSERT_EQ(s.shot.width, 1280);
    ASSERT_GT(s.rect.width, 40.0f) << "near enough to read";
    const Color32 b = ToColor32(backdrop);
    auto is_backdrop = [b](Color32 c) { return Near(c, b.r, b.g, b.b, 10); };
    const Rect inner(s.rect.x + 2, s.rect.y + 2, s.rect.width - 4, s.rect.height - 4);
    EXPECT_GT(Share(s.shot, inner, is_backdrop), 0.35) << "the backdrop in the projected rectangle";
    EXPECT_GT(Share(s.shot, inner, IsText), 0.005) << "texts on it";
    for (const Rect& band : Ring(s.rect, 6.0f))
        EXPECT_LT(Share(s.shot, Rect(band.x + 1, band.y + 1, band.width - 2, band.height - 2), is_backdrop), 0.1)
            << "the panel ends where the rectangle does";
}

TEST(PanelsWindow, BotPanelStandsOverItsBotWithTheCreaturesPortraitClassAndStats) {
    const Sighting s = SeeFirst("bot", 13);
    ASSERT_GT(s.frame, 0);
    ExpectPanelAt(s, WorldPanel::kBotBackdrop);
}

TEST(PanelsWindow, WildPanelStandsOverTheMetCreatureWithItsCatchChance) {
    const Sighting s = SeeFirst("wild", 17);
    ASSERT_GT(s.frame, 0);
    ExpectPanelAt(s, WorldPanel::kWildBackdrop);
}

TEST(PanelsWindow, CompanionFollowingThePlayerIsDrawnWhereItStands) {
    const Sighting s = SeeFirst("companion", 13);
    ASSERT_GT(s.frame, 0);
    const int species = MobletNames::IndexOf(s.species);
    ASSERT_GE(species, 0) << "a summoned creature is out: \"" << s.species << "\"";
    // Lit, its torso keeps the hue of its colour: compare the shares of red, green and blue.
    const Color main = CreatureBody::MainColour(species);
    const float sum = main.r + main.g + main.b;
    auto is_body = [&](Color32 c) {
        const float t = static_cast<float>(c.r + c.g + c.b);
        if (t < 60.0f) return false;
        return std::abs(c.r / t - main.r / sum) + std::abs(c.g / t - main.g / sum) + std::abs(c.b / t - main.b / sum) < 0.08f;
    };
    const double inside = Share(s.shot, s.rect, is_body);
    EXPECT_GT(inside, 0.08) << s.species << "'s colour where the report puts it";
    double around = 0.0;
    for (const Rect& band : Ring(s.rect, 40.0f)) around = std::max(around, Share(s.shot, band, is_body));
    EXPECT_LT(around, inside) << "more of its colour on it than beside it";
}

TEST(PanelsWindow, AwardPanelOfAFightShowsItsTwoAwardsAndButtons) {
    // 30 frames on: the panel grows into view in a quarter second, and a player (autoplay too)
    // reads it for half a second before choosing.
    const Sighting s = SeeFirst("award", 16, 30);
    ASSERT_GT(s.frame, 0);
    // Grown, over the middle of the screen (560 x 380 canvas units at 2/3 scale).
    EXPECT_NEAR(s.rect.center().x, 640.0f, 1.0f);
    EXPECT_NEAR(s.rect.center().y, 360.0f, 1.0f);
    EXPECT_NEAR(s.rect.width, 373.3f, 1.0f);
    auto is_backdrop = [](Color32 c) { return c.r < 70 && c.g < 70 && c.b < 90; };
    EXPECT_GT(Share(s.shot, s.rect, is_backdrop), 0.4);
    EXPECT_GT(Share(s.shot, s.rect, IsText), 0.02) << "the title, the counts and the two light buttons";
    // The two awards' pictures (coloured squares) side by side above the middle.
    auto is_colour = [](Color32 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 90; };
    const Rect left(s.rect.x, s.rect.y, s.rect.width / 2, s.rect.height / 2);
    const Rect right(s.rect.center().x, s.rect.y, s.rect.width / 2, s.rect.height / 2);
    EXPECT_GT(Share(s.shot, left, is_colour), 0.05) << "the first award";
    EXPECT_GT(Share(s.shot, right, is_colour), 0.05) << "the second award";
    // OK and the video's x2, light buttons in the lower half.
    const Rect lower(s.rect.x, s.rect.center().y, s.rect.width, s.rect.height / 2);
    EXPECT_GT(Share(s.shot, lower, [](Color32 c) { return Near(c, 237, 237, 237, 14); }), 0.08);
}

}  // namespace
