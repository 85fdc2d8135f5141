// SettingsKillTest.cpp -- a writer killed at random moments keeps every ended frame, whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <random>
#include <string>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/TempDir.h"

namespace {

// Every frame n writes several keys whose values all follow from n, plus one key of its own.
// A frame is whole when all of them agree on n.
void WriteFrame(SettingsStore& store, int n) {
    store.SetInt("frame", n);
    store.SetInt("twice", 2 * n);
    store.SetFloat("half", static_cast<float>(n) * 0.5f);  // exact for every n used here
    store.SetString("label", "frame " + std::to_string(n));
    store.SetInt("frame-" + std::to_string(n), n);
}

// The child: goes on from the last frame on disk, commits frame after frame and reports each
// ended frame through the pipe, until it is killed (or its parent is gone).
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int report_fd) {
    auto store = SettingsStore::Open(dir);
    if (!store->isPersistent() || !store->recoveryReason().empty()) _exit(3);
    int n = store->GetInt("frame");
    for (int frames = 0; frames < 100000; ++frames) {
        WriteFrame(*store, ++n);
        if (!store->Commit()) _exit(4);
        if (write(report_fd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
    }
    _exit(6);
}

// Reads reports until `wanted` frames were reported in this round or the pipe ends.
int ReadReports(int fd, int wanted, int last) {
    for (int got = 0; got < wanted;) {
        int n = 0;
        const ssize_t r = read(fd, &n, sizeof n);
        if (r < 0 && errno == EINTR) continue;
        if (r != static_cast<ssize_t>(sizeof n)) break;
        last = n;
        ++got;
    }
    return last;
}

TEST(SettingsStoreKill, KeepsEveryEndedFrameAndNeverHalfAFrame) {
    TempDir dir;
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> frames_before_kill(0, 6);
    std::uniform_int_distribution<int> extra_micros(0, 3000);
    int checked_up_to = 0;  // frame keys 1..checked_up_to were verified in earlier rounds

    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(dir.path(), fds[1]);
        }
        close(fds[1]);

        // A random moment: after some reported frames, a little later still, often mid-commit.
        int reported = ReadReports(fds[0], frames_before_kill(rng), 0);
        usleep(static_cast<useconds_t>(extra_micros(rng)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with status " << WEXITSTATUS(status);
        reported = ReadReports(fds[0], 1 << 30, reported);  // what it reported before it died
        close(fds[0]);

        auto store = SettingsStore::Open(dir.path());
        ASSERT_TRUE(store->isPersistent());
        ASSERT_EQ(store->recoveryReason(), "");
        const int m = store->GetInt("frame");
        // Every reported frame is there; at most the one frame that committed but was not yet
        // reported is there beyond it.
        if (reported > 0) {
            ASSERT_GE(m, reported);
        }
        ASSERT_GE(m, checked_up_to);
        ASSERT_LE(m, std::max(reported, checked_up_to) + 1);
        // The frame is whole: every key agrees on m.
        if (m > 0) {
            ASSERT_EQ(store->GetInt("twice"), 2 * m);
            ASSERT_EQ(store->GetFloat("half"), static_cast<float>(m) * 0.5f);
            ASSERT_EQ(store->GetString("label"), "frame " + std::to_string(m));
        }
        ASSERT_FALSE(store->HasKey("frame-" + std::to_string(m + 1)));
        for (int k = std::max(1, checked_up_to); k <= m; ++k)
            ASSERT_EQ(store->GetInt("frame-" + std::to_string(k)), k) << "frame " << k << " is missing";
        checked_up_to = m;
        store.reset();

        RawDatabase raw(dir.db());
        ASSERT_EQ(raw.Count("key LIKE 'frame-%'"), m);
    }
    // The rounds went on from each other: over 200 rounds the writer ended many frames.
    EXPECT_GT(checked_up_to, 200);
}

}  // namespace
