// SaveLock.h -- one game per save: an exclusive lock on a file beside the settings database.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

// Held for the game's lifetime on `directory`/settings.db.lock (flock, exclusive). The operating
// system releases it when the process ends in any way, a crash included, so a stale lock file
// never keeps a game out. The file holds the holder's process id, for the message.
class SaveLock {
public:
    static constexpr const char* kFileName = "settings.db.lock";

    struct Result {
        // Set when the lock is ours.
        std::unique_ptr<SaveLock> lock;
        // Another game holds it: the save must not be opened. `message` says so in one line.
        bool heldElsewhere = false;
        // Why no lock could be taken although nobody holds it (a folder that cannot be made or
        // written and holds no lock file); the game may go on, as such a save is not written.
        std::string message;
    };

    // Never blocks.
    static Result Acquire(const std::filesystem::path& directory);

    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

private:
    explicit SaveLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};
