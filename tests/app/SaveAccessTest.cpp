// SaveAccessTest.cpp -- a save that cannot be written still plays as saved; a save in use refuses a second game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "platform/store/SaveLock.h"
#include "platform/store/SettingsStore.h"
#include "tests/app/GameRun.h"
#include "tests/support/Unprivileged.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBlocks =
    R"({"player_pos":{"x":20.5,"y":70.0,"z":-9.5},"ob":[{"name_block":"Dirt","block_pos":{"x":20.0,"y":60.0,"z":-9.0},"set_destroy":false,"direction":1},{"name_block":"Stone","block_pos":{"x":21.0,"y":80.0,"z":-9.0},"set_destroy":true,"direction":1}]})";

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A saved world of radius 1 with two edits, in a folder anyone may enter.
void MakeSave(const fs::path& save) {
    {
        auto store = SettingsStore::Open(save);
        store->SetString("Trees", R"({"trees":[],"not_trees":[]})");
        store->SetInt("StartSize", 1);
        store->SetString("Blocks", kBlocks);
    }
    ::chmod(save.c_str(), 0777);
    ::chmod((save / "settings.db").c_str(), 0666);
}

std::string Names(const fs::path& dir) {
    std::string names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name != "settings.db-shm" && name != "settings.db-wal" && name != SaveLock::kFileName) names += name + ";";
    }
    return names;
}

TEST(SaveAccess, AHealthySaveThatCannotBeWrittenLoadsAsSavedAndIsNeverMovedAside) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make_unwritable;
    };
    const Case cases[] = {
        {"read-only file", [](const fs::path& d) { ::chmod((d / "settings.db").c_str(), 0444); }},
        {"read-only folder", [](const fs::path& d) { ::chmod(d.c_str(), 0555); }},
        {"a directory where the journal goes", [](const fs::path& d) { fs::create_directory(d / "settings.db-wal"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir("access");
        ::chmod(dir.path().c_str(), 0777);
        const fs::path save = dir.path() / "save";
        MakeSave(save);
        c.make_unwritable(save);
        const std::string bytes = ReadBytes(save / "settings.db");
        const std::string names = Names(save);

        const std::string failure = RunUnprivileged([&]() -> std::string {
            if (!std::freopen((dir / "err.txt").c_str(), "w", stderr)) return "no stderr file";
            const int code = RunGame(
                {"--headless", "--continue", "--seed", "5", "--save-dir", save.string(), "--report", dir / "r.json"});
            std::fflush(stderr);
            return code == 0 ? "" : "exit " + std::to_string(code);
        });
        ::chmod(save.c_str(), 0777);
        const std::string err = ReadBytes(dir.path() / "err.txt");
        ASSERT_EQ(failure, "") << err;
        // The world as saved: its two edits, the player where the save put them.
        const nlohmann::json r = ReadJson(dir / "r.json");
        EXPECT_EQ(r.at("edits"), 2);
        EXPECT_EQ(r.at("save_read_only"), true);
        EXPECT_NEAR(r.at("player_position").at(0).get<double>(), 20.5, 0.5);
        EXPECT_NEAR(r.at("player_position").at(2).get<double>(), -9.5, 0.5);
        // Told, once.
        const std::string told = "nothing will be saved";
        const size_t first = err.find(told);
        EXPECT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(told, first + 1), std::string::npos) << err;
        // Nothing moved, nothing deleted, not a byte changed.
        EXPECT_EQ(Names(save), names);
        EXPECT_TRUE(ReadBytes(save / "settings.db") == bytes);
    }
}

TEST(SaveAccess, ASecondGameOnTheSameSaveRefusesWithOneLine) {
    TempDir dir("twice");
    const std::string save = dir / "save";
    MakeSave(save);

    // The first game plays until it is told to stop.
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        std::freopen("/dev/null", "w", stderr);
        ::_exit(RunGame({"--headless", "--continue", "--seed", "5", "--save-dir", save, "--frames", "1000000"}));
    }
    // Wait (at most 30 s) until it holds the save: the lock file names it once it does. (Trying
    // the lock from here instead could take it for a moment and keep the first game out.)
    const fs::path lock_file = fs::path(save) / SaveLock::kFileName;
    bool held = false;
    for (int i = 0; i < 3000 && !held; ++i) {
        held = ReadBytes(lock_file) == std::to_string(first) + "\n";
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(held);

    testing::internal::CaptureStderr();
    const int code = RunGame({"--headless", "--continue", "--seed", "6", "--save-dir", save, "--frames", "10"});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("in use by another game (process " + std::to_string(first) + ")"), std::string::npos) << err;

    // The first game goes on and ends as it should; then the save is free again.
    ASSERT_EQ(::kill(first, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(SaveLock::Acquire(save).heldElsewhere);
    EXPECT_EQ(RunGame({"--headless", "--continue", "--seed", "6", "--save-dir", save, "--frames", "10"}), 0);
}

}  // namespace
