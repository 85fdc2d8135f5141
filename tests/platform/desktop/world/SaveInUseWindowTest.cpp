// SaveInUseWindowTest.cpp -- a game started on a save another game holds shows a message screen and ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/PixelImage.h"

namespace {

namespace fs = std::filesystem;

bool Near(Color32 c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST(SaveInUseWindow, ASecondGameShowsWhyOnAMessageScreenAndExitsOne) {
    const fs::path dir = fs::temp_directory_path() / ("blockwild-in-use-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // "Another game": the lock on the save's lock file, taken the way a game takes it.
    const int fd = ::open((dir / "settings.db.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
    const std::string shot = keep ? (fs::path(keep) / "save-in-use.png").string() : (dir / "shot.png").string();
    const std::string save = dir.string();
    std::vector<const char*> argv = {BLOCKWILD_EXE, "--save-dir", save.c_str(), "--frames", "20",
                                     "--screenshot", shot.c_str(), nullptr};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], const_cast<char* const*>(argv.data()));
        std::_Exit(127);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "blockwild ended with status " << status;
    // No store was opened: the save holds nothing but the lock file.
    EXPECT_FALSE(fs::exists(dir / "settings.db"));

    const PixelImage image = PixelImage::ReadPng(shot);
    ASSERT_EQ(image.width, 1280);
    // The backdrop, Color(0.10, 0.14, 0.20), everywhere but the text: no world, no controls.
    int backdrop = 0, samples = 0, bright = 0;
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; x += 4, ++samples) {
            const Color32 c = image.PixelAt(x, y);
            backdrop += Near(c, 26, 36, 51) ? 1 : 0;
            bright += (c.r > 200 && c.g > 200 && c.b > 200) ? 1 : 0;
        }
    EXPECT_GT(backdrop, samples * 9 / 10);
    EXPECT_GT(bright, 100);   // the title and the message
    ::close(fd);
    fs::remove_all(dir);
}

}  // namespace
