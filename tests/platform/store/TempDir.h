// TempDir.h -- a fresh directory on disk for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path db() const { return path_ / "settings.db"; }

private:
    std::filesystem::path path_;
};
