// OptionsTest.cpp -- the command line accepts what it documents and names every fault.
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

// The arguments start at the first option, without a program name. An empty error means success,
// and it is asserted first because the optional values are dereferenced below.
TEST(Options, AcceptsEveryDocumentedOption) {
    ParseResult r = ParseOptions({"--headless", "--frames", "120", "--seed", "7", "--save-dir", "/tmp/s",
                                  "--report", "r.json", "--new-game", "4", "--input", "walk.txt"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(*r.options.frames, 120);
    // The seed compares as unsigned, in line with the refusal of "-3" further down.
    EXPECT_EQ(*r.options.seed, 7u);
    EXPECT_EQ(r.options.save_dir, "/tmp/s");
    EXPECT_EQ(r.options.report, "r.json");
    EXPECT_EQ(*r.options.new_game, 4);
    EXPECT_EQ(r.options.input, "walk.txt");
}

TEST(Options, ContinueAndNewGameAreEachAcceptedAlone) {
    ParseResult c = ParseOptions({"--continue"});
    ASSERT_EQ(c.error, "");
    EXPECT_TRUE(c.options.continue_game);
    // An absent option leaves the optional empty, so "no new game asked for" stays distinct from
    // every size.
    EXPECT_FALSE(c.options.new_game);
    // These are all the sizes accepted; the neighbours 2 and 6 are refused in the table of errors
    // below.
    for (const char* size : {"3", "4", "5"}) {
        ParseResult n = ParseOptions({"--new-game", size});
        ASSERT_EQ(n.error, "") << size;
        EXPECT_EQ(*n.options.new_game, std::stoi(size));
        EXPECT_FALSE(n.options.continue_game);
    }
}

TEST(Options, WindowSizeIsReadAsWidthByHeight) {
    const ParseResult r = ParseOptions({"--window-size", "720x1280"});
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.options.window_size);
    // Width comes first in the pair, and a portrait size shows it: swapped numbers would give 1280
    // by 720 and fail.
    EXPECT_EQ(*r.options.window_size, std::make_pair(720, 1280));
}

TEST(Options, GlesAsksForTheWindowsEsContext) {
    // An empty command line is valid input and leaves the flag off. The option is then tried
    // without --headless, since the two together are refused.
    EXPECT_FALSE(ParseOptions({}).options.gles);
    const ParseResult r = ParseOptions({"--gles", "--frames", "5"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.gles);
}

TEST(Options, RejectsBadInputWithOneClearSentence) {
    struct Case { std::vector<std::string> args; std::string error; };
    // Each row pairs a command line with its whole message. "12x" must fail rather than be read as
    // 12, "10x10" has the right form but lies below 320, and an empty value for --report counts as
    // a missing one. "720x1280" is fine alone and fails only beside --headless. In the last rows
    // the argument holds a real control byte while the expected text holds a backslash and
    // letters.
    const Case cases[] = {
        {{"--fly"}, "unknown option \"--fly\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames takes a whole number of frames from 1, not \"0\""},
        {{"--frames", "12x"}, "--frames takes a whole number of frames from 1, not \"12x\""},
        {{"--seed", "-3"}, "--seed takes a non-negative whole number, not \"-3\""},
        {{"--new-game", "6"}, "--new-game takes the world size 3, 4 or 5, not \"6\""},
        {{"--new-game", "2"}, "--new-game takes the world size 3, 4 or 5, not \"2\""},
        {{"--new-game"}, "--new-game needs a value"},
        {{"--new-game", "3", "--continue"}, "--new-game and --continue cannot go together"},
        {{"--headless", "--screenshot", "a.png"}, "--screenshot needs the window; drop --headless"},
        {{"--window-size", "720"}, "--window-size takes WIDTHxHEIGHT in pixels, 320 to 8192 each, not \"720\""},
        {{"--window-size", "10x10"}, "--window-size takes WIDTHxHEIGHT in pixels, 320 to 8192 each, not \"10x10\""},
        {{"--headless", "--window-size", "720x1280"}, "--window-size needs the window; drop --headless"},
        {{"--report", ""}, "--report needs a value"},
        {{"--headless", "--gles"}, "--gles needs the window; drop --headless"},
        {{"--window-size", "720"}, "--window-size takes WIDTHxHEIGHT in pixels, 320 to 8192 each, not \"720\""},
        {{"--window-size", "720x1280x"}, "--window-size takes WIDTHxHEIGHT in pixels, 320 to 8192 each, not \"720x1280x\""},
        {{"--window-size", "100x100"}, "--window-size takes WIDTHxHEIGHT in pixels, 320 to 8192 each, not \"100x100\""},
        {{"--headless", "--window-size", "720x1280"}, "--window-size needs the window; drop --headless"},
        // Control bytes in an argument are shown escaped, so the message stays one line.
        {{"--report\n"}, "unknown option \"--report\\n\""},
        {{"--frames", "1\n2"}, "--frames takes a whole number of frames from 1, not \"1\\n2\""},
        {{"--seed", "\x1b[2J"}, "--seed takes a non-negative whole number, not \"\\x1b[2J\""},
    };
    // The comparison is exact, so changing the wording, quotes or punctuation of a message in the
    // parser means changing its row here. A mismatch does not stop the loop, so one run shows
    // every row that differs.
    for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error);
}

}  // namespace
