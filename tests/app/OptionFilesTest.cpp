// OptionFilesTest.cpp -- a command line naming a file that cannot be used stops at once with one line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/app/GameRun.h"

namespace {

TEST(OptionFiles, AnOptionWhoseFileCannotBeUsedExitsTwoWithOneLineNamingIt) {
    TempDir dir("optfiles");
    std::ofstream(dir / "walk.txt") << "at 0 key E\n";
    std::ofstream(dir / "plain") << "x";
    std::filesystem::create_directories(dir / "folder");
    std::ofstream(dir / "locked.txt") << "at 0 key E\n";
    ::chmod((dir / "locked.txt").c_str(), 0);
    const bool root = ::geteuid() == 0;   // root reads a file whatever its mode

    struct Case {
        std::vector<std::string> args;
        std::string named;   // the option and the file the line must name
        std::string why;
    };
    const std::vector<Case> cases = {
        {{"--input", dir / "folder"}, "--input \"" + dir / "folder" + "\"", "is a directory"},
        {{"--input", dir / "missing.txt"}, "--input \"" + dir / "missing.txt" + "\"", "no such file"},
        {{"--input", "/dev/null"}, "--input \"/dev/null\"", "not a regular file"},
        {{"--report", dir / "folder"}, "--report \"" + dir / "folder" + "\"", "is a directory"},
        {{"--report", dir / "nowhere/r.json"}, "--report \"" + dir / "nowhere/r.json" + "\"", "does not exist"},
        {{"--save-dir", dir / "plain"}, "--save-dir \"" + dir / "plain" + "\"", "not a directory"},
    };
    auto check = [&](const Case& c) {
        SCOPED_TRACE(c.named);
        std::vector<std::string> args = {"--headless", "--frames", "5", "--save-dir", dir / "save"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        testing::internal::CaptureStderr();
        const int code = RunGame(args);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 2);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find(c.named), std::string::npos) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        // Refused before anything started: no save was opened or made.
        EXPECT_FALSE(std::filesystem::exists(dir / "save")) << err;
    };
    for (const Case& c : cases) check(c);
    if (!root) check({{"--input", dir / "locked.txt"}, "--input \"" + dir / "locked.txt" + "\"", "cannot be read"});

    // The same script, readable, plays.
    EXPECT_EQ(RunGame({"--headless", "--frames", "5", "--save-dir", dir / "save", "--input", dir / "walk.txt"}), 0);
}

}  // namespace
