// CrashLossTest.cpp -- a game killed in the middle of building keeps every edit older than the autosave period.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/core/Core.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/SettingsStore.h"
#include "player/BlocksText.h"
#include "player/Builder.h"
#include "player/MyBlocks.h"
#include "tests/app/GameRun.h"

namespace {

// Seed 1, world size 3: loaded by about 5.2 s, the player on the ground by 6.5 s. Digs four
// times looking down (7.5-9 s), then, after the first autosave is due (loading end + 30 s), picks
// Stone in the inventory (its cell near pixel 362 x 518) and places it twice (36-38 s).
constexpr const char* kBuild = R"(# dig, wait, place
at 7.0  look 0 -12
at 7.5  mouse 0 click
at 8.0  mouse 0 click
at 8.5  mouse 0 click
at 9.0  mouse 0 click
at 36.0 look 0 24
at 36.2 key E
at 36.4 cursor 362 518
at 36.5 mouse 0 click
at 36.7 key E
at 37.0 look 0 -24
at 37.5 mouse 1 click
at 38.0 mouse 1 click
)";

TEST(CrashLoss, ASigkillFortySecondsInLosesAtMostTheLastThirtySeconds) {
    TempDir dir("crash");
    const std::string save = dir / "save";
    std::ofstream(dir / "build.txt") << kBuild;

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 40 s of game time; then the edit list as it stands goes to a file and the process dies
        // as a crash would, with nothing committed on the way out.
        RunHooks hooks;
        hooks.beforeQuit = [&](Scene& scene) {
            const GameObject* player = scene.FindWithTag("Player");
            const Builder* b = player ? player->GetComponent<Builder>() : nullptr;
            if (b) {
                std::string text;
                BlocksText::Write(text, Vector3(), b->names_blocks, b->blocks_coord, b->set_destr, b->blocks_dir);
                std::ofstream(dir / "made.json") << text;
            }
            ::kill(::getpid(), SIGKILL);
        };
        RunGame({"--headless", "--new-game", "3", "--seed", "1", "--save-dir", save, "--input", dir / "build.txt",
                 "--frames", "4000"},
                hooks);
        ::_exit(3);   // not reached
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    MyBlocks made, stored;
    std::ifstream in(dir / "made.json");
    const std::string made_text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(JsonUtility::FromJson(made_text, made)) << made_text;
    const std::string stored_text = SettingsStore::Open(save)->GetString("Blocks");
    ASSERT_TRUE(JsonUtility::FromJson(stored_text, stored)) << stored_text;

    // The four digs happened more than 30 s before the kill, the placements after the autosave.
    size_t digs = 0;
    while (digs < made.ob.size() && !made.ob[digs].set_destroy) ++digs;
    ASSERT_GE(digs, 2u);
    ASSERT_GT(made.ob.size(), digs);   // the later placements exist to be lost
    // What was stored is the start of what was made, and holds every dig.
    ASSERT_GE(stored.ob.size(), digs);
    ASSERT_LE(stored.ob.size(), made.ob.size());
    for (size_t k = 0; k < stored.ob.size(); ++k) {
        EXPECT_EQ(JsonUtility::ToJson(stored.ob[k]), JsonUtility::ToJson(made.ob[k])) << k;
    }
}

}  // namespace
