// SaveLock.cpp -- taking and reporting the save's lock.
#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace fs = std::filesystem;

namespace {

// The process id written into the lock file, or "" when there is none to read.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return "";
    std::string text(buffer, static_cast<size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text.find_first_not_of("0123456789") == std::string::npos ? text : "";
}

}  // namespace

SaveLock::Result SaveLock::Acquire(const fs::path& directory) {
    Result result;
    std::error_code ec;
    fs::create_directories(directory, ec);
    const fs::path file = directory / kFileName;
    // A folder the game cannot write still takes a lock on a lock file already there: flock
    // needs no write access.
    bool writable = true;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        result.message = "cannot lock the save (" + file.string() + ": " + std::strerror(errno) + ")";
        return result;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            result.heldElsewhere = true;
            result.message = "the save in " + directory.string() + " is in use by another game" +
                             (holder.empty() ? std::string() : " (process " + holder + ")") +
                             "; close it first, or start with another --save-dir";
        } else {
            result.message = "cannot lock the save (" + file.string() + ": " + std::strerror(error) + ")";
        }
        ::close(fd);
        return result;
    }
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            // The id is only for the message; the lock holds without it.
        }
    }
    result.lock.reset(new SaveLock(fd));
    return result;
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) ::close(fd_);
}
