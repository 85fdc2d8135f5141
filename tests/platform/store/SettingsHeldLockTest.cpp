// SettingsHeldLockTest.cpp -- a write lock held elsewhere never stalls the frames, and nothing is lost once it goes.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/TempDir.h"

namespace {

TEST(SettingsHeldLock, FramesGoOnWhileAnotherProgramHoldsTheLockAndEveryWriteLandsAfter) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    store->SetInt("Coins", 1);
    ASSERT_TRUE(store->Commit());

    RawDatabase other(dir.db());
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    LogCapture log;
    // Three seconds of frames, each writing and committing as the game's frame end does. A
    // commit that waited for the lock as it used to (a second each) would leave three frames;
    // waiting a few milliseconds leaves hundreds even on a loaded machine.
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        store->SetInt("Coins", frames);
        store->SetString("edit" + std::to_string(frames % 50), std::to_string(frames));
        EXPECT_FALSE(store->Commit());
        ++frames;
    }
    EXPECT_GE(frames, 100);
    EXPECT_EQ(store->GetInt("Coins"), frames - 1);   // reads see the frames' writes all along
    // One warning, once the lock had lasted a few seconds; none per frame.
    EXPECT_EQ(log.warnings, 1);

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(other.Value("Coins"), std::to_string(frames - 1));
    for (int k = 0; k < 50; ++k) {
        // The last frame that wrote edit k.
        const int last = (frames - 1) - ((frames - 1 - k) % 50 + 50) % 50;
        if (last >= 0) EXPECT_EQ(other.Value("edit" + std::to_string(k)), std::to_string(last)) << k;
    }
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], "settings: saving works again");
}

TEST(SettingsHeldLock, TheLastCommitWaitsForALockReleasedSoon) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    RawDatabase other(dir.db());
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
    store->SetInt("Coins", 9);
    EXPECT_FALSE(store->Commit());
    // The other program lets go a moment after the game began to quit.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.Exec("ROLLBACK");
    });
    EXPECT_TRUE(store->CommitWaiting());
    release.join();
    EXPECT_EQ(other.Value("Coins"), "9");
}

}  // namespace
