// PanelReportTest.cpp -- the report's account of what the player saw: when each panel was first on
// the screen, in how many frames, and where it stood on the last frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/GameRun.h"

namespace {

nlohmann::json Autoplay(const TempDir& dir, const std::string& name, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--new-game", "3", "--seed", "13", "--autoplay", "30",
                                     "--save-dir", dir / (name + "-save"), "--report", dir / (name + ".json")};
    args.insert(args.end(), extra.begin(), extra.end());
    EXPECT_EQ(RunGame(args), 0);
    return ReadJson(dir / (name + ".json"));
}

}  // namespace

TEST(PanelReport, TellsWhenEachWasFirstSeenAndWhereItStoodOnTheLastFrame) {
    TempDir dir("panel-report");
    // Seed 13 meets a bot, then a wild creature, then has its creature follow within 30 s.
    const nlohmann::json all = Autoplay(dir, "all");
    const nlohmann::json first = all["panels_first_frame"], frames = all["panels_shown_frames"];
    for (const char* kind : {"bot", "wild", "companion"}) {
        SCOPED_TRACE(kind);
        EXPECT_GT(first[kind].get<long long>(), all["loading_frames"].get<long long>()) << "seen once in play";
        EXPECT_GE(frames[kind].get<long long>(), 1);
    }
    for (const char* kind : {"award", "bot", "companion", "wild"})
        EXPECT_EQ(first[kind].get<long long>() < 0, frames[kind].get<long long>() == 0) << kind;

    // The same game stopped at the bot's first frame: its panel is on the screen then.
    const long long at = first["bot"].get<long long>();
    const nlohmann::json bot = Autoplay(dir, "bot", {"--frames", std::to_string(at)});
    EXPECT_EQ(bot["panels_first_frame"]["bot"].get<long long>(), at) << "the same frames again";
    EXPECT_EQ(bot["panels_shown_frames"]["bot"].get<long long>(), 1);
    const std::vector<double> r = bot["bot_panel_rect"].get<std::vector<double>>();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_GT(r[2], 0.0);
    EXPECT_GT(r[3], 0.0);
    EXPECT_LT(r[0], 1280.0);
    EXPECT_GT(r[0] + r[2], 0.0);
    EXPECT_LT(r[1], 720.0);
    EXPECT_GT(r[1] + r[3], 0.0);

    // Still loading: nothing seen, nowhere.
    const nlohmann::json loading = Autoplay(dir, "loading", {"--frames", "20"});
    for (const char* key : {"bot_panel_rect", "wild_panel_rect", "award_panel_rect", "companion_rect"})
        EXPECT_TRUE(loading[key].empty()) << key;
    for (const auto& [kind, f] : loading["panels_first_frame"].items()) EXPECT_EQ(f.get<long long>(), -1) << kind;
    EXPECT_EQ(loading["companion_species"].get<std::string>(), "");
}
