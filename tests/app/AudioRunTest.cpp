// AudioRunTest.cpp -- a scripted run's sounds in the report, with --mute and a pause.
#include <gtest/gtest.h>

#include <fstream>

#include "app/Options.h"
#include "tests/app/GameRun.h"

namespace {

TEST(AudioRun, MuteIsAcceptedAloneAndWithTheRest) {
    EXPECT_FALSE(ParseOptions({"--headless"}).options.mute);
    const ParseResult r = ParseOptions({"--mute", "--headless", "--new-game", "3"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.mute);
    EXPECT_TRUE(r.options.headless);
}

TEST(AudioRun, ReportNamesTheSoundsTheMusicAndTheMute) {
    TempDir dir("audio");
    // With this seed the player drops from high above until about 10 s; then a walk forward of
    // three seconds, a pause and a resume.
    {
        std::ofstream(dir / "walk.txt") << "at 12 axis Vertical 1\n"
                                           "at 15 axis Vertical 0\n"
                                           "at 15.5 key Escape\n"
                                           "at 16 key Escape\n";
    }
    ASSERT_EQ(RunGame({"--headless", "--mute", "--new-game", "3", "--seed", "4", "--save-dir", dir / "save", "--input",
                       dir / "walk.txt", "--report", dir / "r.json"}),
              0);
    const nlohmann::json r = ReadJson(dir / "r.json");
    EXPECT_TRUE(r.at("audio_muted").get<bool>());
    EXPECT_FALSE(r.at("audio_output").get<bool>()) << "headless: nothing pulls the mix";
    EXPECT_EQ(r.at("music").get<std::string>(), "music_world");
    EXPECT_EQ(r.at("audio_volumes").get<std::vector<double>>(), (std::vector<double>{1.0, 0.8f, 0.5}))
        << "the defaults: nothing stored";
    EXPECT_GT(r.at("audio_synth_ms").get<double>(), 0.0);
    const nlohmann::json& played = r.at("sounds_played");
    EXPECT_EQ(played.at("loading_done").get<int>(), 1);
    EXPECT_EQ(played.at("panel_open").get<int>(), 1);
    EXPECT_EQ(played.at("panel_close").get<int>(), 1);
    long steps = 0;
    for (const char* kind : {"step_grass", "step_stone", "step_sand", "step_water"})
        if (played.contains(kind)) steps += played.at(kind).get<long>();
    // Three seconds at up to 6 units a second, a step every 2 units (slopes and blocks slow it).
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 9);
}

}  // namespace
