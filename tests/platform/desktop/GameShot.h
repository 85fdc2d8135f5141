// GameShot.h -- runs the game binary in a window for a screenshot, in a fresh save directory.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/desktop/PixelImage.h"

// Runs `exe --new-game 3 --save-dir DIR ARGS... --screenshot FILE` and reads the picture; with
// `script` not empty it is written to a file and passed as --input. BLOCKWILD_SHOT_DIR keeps the
// pictures (as NAME.png) for a look.
inline PixelImage ShootGame(const char* exe, const std::string& name, const std::vector<std::string>& args,
                            const std::string& script = "") {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("blockwild-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
    const std::string shot = keep ? (fs::path(keep) / (name + ".png")).string() : (dir / "shot.png").string();
    std::vector<std::string> words = {exe, "--new-game", "3", "--save-dir", (dir / "save").string()};
    words.insert(words.end(), args.begin(), args.end());
    if (!script.empty()) {
        const std::string input = (dir / "input.txt").string();
        std::ofstream(input) << script;
        words.insert(words.end(), {"--input", input});
    }
    words.insert(words.end(), {"--screenshot", shot});
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execv(argv[0], argv.data());
        std::_Exit(127);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "blockwild ended with status " << status;
    PixelImage image = PixelImage::ReadPng(shot);
    fs::remove_all(dir);
    return image;
}
