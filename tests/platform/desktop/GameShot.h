// GameShot.h -- a new world of size 3 in a window for a screenshot, with an optional input script.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/desktop/ShotOfRun.h"

// Runs `exe --new-game 3 ARGS... --save-dir DIR --screenshot FILE`; with `script` not empty it is
// written to a file and passed as --input.
inline PixelImage ShootGame(const char* exe, const std::string& name, const std::vector<std::string>& args,
                            const std::string& script = "") {
    std::vector<std::string> words = {"--new-game", "3"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<std::pair<std::string, std::string>> dir_args = {{"--save-dir", "save"}};
    std::filesystem::path input;
    if (!script.empty()) {
        input = std::filesystem::temp_directory_path() / ("blockwild-" + name + "-input.txt");
        std::ofstream(input) << script;
        words.insert(words.end(), {"--input", input.string()});
    }
    PixelImage image = ShotOfRun(exe, name, words, dir_args);
    if (!input.empty()) std::filesystem::remove(input);
    return image;
}
