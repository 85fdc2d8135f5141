// OptionFiles.cpp -- the up-front file checks of the command line.
#include "app/OptionFiles.h"
#include "app/ShownText.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/Options.h"

namespace fs = std::filesystem;

namespace {

// Starts each error line: option --input with path a.txt gives --input "a.txt": and the reason
// follows.
std::string Named(const char* option, const std::string& path) { return std::string(option) + " \"" + ShownText(path) + "\": "; }

std::string CheckReadable(const char* option, const std::string& path) {
    // With an error_code the filesystem calls report failure here instead of throwing.
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) return Named(option, path) + "no such file";
    if (fs::is_directory(st)) return Named(option, path) + "is a directory, not a file";
    if (!fs::is_regular_file(st)) return Named(option, path) + "is not a regular file";
    // Cleared so that an older failure is not quoted below; if the stream leaves errno at 0, the
    // message falls back on EACCES.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return Named(option, path) + "cannot be read (" + std::strerror(errno ? errno : EACCES) + ")";
    return "";
}

// The file is written at the end of the run; a name that cannot become a file is told now,
// before the run rather than after it.
std::string CheckWritable(const char* option, const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return Named(option, path) + "is a directory, not a file";
    const fs::path parent = fs::path(path).parent_path();
    // A bare name such as out.json has an empty parent and lands in the current directory, so only
    // a path like runs/out.json has a directory to look up.
    if (!parent.empty() && !fs::is_directory(parent, ec))
        return Named(option, path) + "its directory \"" + ShownText(parent.string()) + "\" does not exist";
    return "";
}

}  // namespace

// Checks in a fixed order and answers with the first fault found. An empty string means the option
// was not given.
std::string CheckOptionFiles(const Options& o) {
    if (!o.input.empty())
        if (std::string e = CheckReadable("--input", o.input); !e.empty()) return e;
    if (!o.report.empty())
        if (std::string e = CheckWritable("--report", o.report); !e.empty()) return e;
    if (!o.screenshot.empty())
        if (std::string e = CheckWritable("--screenshot", o.screenshot); !e.empty()) return e;
    if (!o.save_dir.empty()) {
        std::error_code ec;
        // A directory that does not exist yet passes.
        if (fs::exists(o.save_dir, ec) && !fs::is_directory(o.save_dir, ec))
            return Named("--save-dir", o.save_dir) + "is not a directory";
    }
    return "";
}
