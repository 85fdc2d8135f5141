// SaveLockTest.cpp -- one holder per save; the lock goes with its holder, however that ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/store/SaveLock.h"
#include "tests/platform/store/TempDir.h"

namespace {

// Checks that a save folder has one holder at a time and becomes free again when the lock is reset
// or its process is killed. The kill is real: a forked child takes the lock and ends itself with
// SIGKILL.
TEST(SaveLock, ASecondHolderIsRefusedWithTheFirstOnesProcessUntilItLetsGo) {
    TempDir dir;
    SaveLock::Result first = SaveLock::Acquire(dir.path());
    ASSERT_TRUE(first.lock);
    SaveLock::Result second = SaveLock::Acquire(dir.path());
    EXPECT_FALSE(second.lock);
    EXPECT_TRUE(second.heldElsewhere);
    // Both attempts come from this process, so the holder named is the test itself.
    EXPECT_NE(second.message.find("in use by another game (process " + std::to_string(::getpid()) + ")"),
              std::string::npos)
        << second.message;
    EXPECT_NE(second.message.find(dir.path().string()), std::string::npos);
    first.lock.reset();
    EXPECT_TRUE(SaveLock::Acquire(dir.path()).lock);
}

TEST(SaveLock, AKilledHoldersLockFileKeepsNobodyOut) {
    TempDir dir;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveLock::Result held = SaveLock::Acquire(dir.path());
        // _exit skips the destructors and exit handlers the child inherited from the test process.
        // It also makes WIFSIGNALED false in the parent, so a child that never got the lock fails
        // the test.
        if (!held.lock) ::_exit(1);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The file is still there, naming the dead process; the lock went with it.
    ASSERT_TRUE(std::filesystem::exists(dir.path() / SaveLock::kFileName));
    SaveLock::Result next = SaveLock::Acquire(dir.path());
    EXPECT_TRUE(next.lock) << next.message;
    EXPECT_FALSE(next.heldElsewhere);
}

TEST(SaveLock, MakesTheSaveFolderWhenMissing) {
    TempDir dir;
    // Neither a nor b exists yet, so two levels have to be made.
    SaveLock::Result r = SaveLock::Acquire(dir.path() / "a" / "b");
    EXPECT_TRUE(r.lock) << r.message;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "a" / "b" / SaveLock::kFileName));
}

}  // namespace
