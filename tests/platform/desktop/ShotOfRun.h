// ShotOfRun.h -- runs the game binary with --screenshot in a fresh directory and reads the picture.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/desktop/PixelImage.h"

// Runs the words `words` (the executable first) and expects it to end well.
inline void RunToEnd(std::vector<std::string> words) {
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
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << words[0] << " ended with status " << status;
}

// Runs the game with the words `words` (the executable first), waits for it to end well and
// reads the picture it wrote to `shot`.
inline PixelImage RunForShot(std::vector<std::string> words, const std::string& shot) {
    RunToEnd(std::move(words));
    return PixelImage::ReadPng(shot);
}

// `exe` with `args`, then --screenshot; `dir_args` are appended as (option, name) pairs whose
// name becomes a path in the run's own temporary directory (a save directory, say). The
// environment variable BLOCKWILD_SHOT_DIR keeps the pictures for a look, as `<name>.png`.
inline PixelImage ShotOfRun(const char* exe, const std::string& name, const std::vector<std::string>& args,
                            const std::vector<std::pair<std::string, std::string>>& dir_args = {}) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("blockwild-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const char* keep = std::getenv("BLOCKWILD_SHOT_DIR");
    const std::string path = keep ? (fs::path(keep) / (name + ".png")).string() : (dir / "shot.png").string();
    std::vector<std::string> all = {exe};
    all.insert(all.end(), args.begin(), args.end());
    for (const auto& [option, file] : dir_args) {
        all.push_back(option);
        all.push_back((dir / file).string());
    }
    all.push_back("--screenshot");
    all.push_back(path);
    PixelImage image = RunForShot(std::move(all), path);
    fs::remove_all(dir);
    return image;
}
