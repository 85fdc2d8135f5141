// FileQuarantine.h -- moves an unusable database file aside, with its -wal, -shm and -journal files.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

class FileQuarantine {
public:
    // Renames `file` to `<file>.corrupt-YYYYMMDD-HHMMSS` (local time of `now`; "-2", "-3", ...
    // appended when that name is taken) and its "-wal", "-shm" and "-journal" files to the same
    // name plus that suffix, so the moved copy still opens with its journal. Nothing is copied or
    // rewritten: the bytes stay exactly as they were. Answers the new name of `file`, or an empty
    // path with `error` set when `file` could not be moved.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::time_t now, std::string& error);

    // `<file>.corrupt-YYYYMMDD-HHMMSS` for `now` in local time.
    static std::filesystem::path AsideName(const std::filesystem::path& file, std::time_t now);
};
