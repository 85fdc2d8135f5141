// Unprivileged.cpp -- fork, drop root, report through a pipe.
#include "tests/support/Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

// Forks so that giving up root stays confined to the child, whose text the parent drains from a
// pipe before judging its exit status.
std::string RunUnprivileged(const std::function<std::string()>& check) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        ::close(fds[0]);
        // The group goes first: after setuid the child may no longer change it.
        std::string result;
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            result = std::string("cannot become nobody: ") + std::strerror(errno);
        else
            result = check();
        if (!result.empty() && ::write(fds[1], result.data(), result.size()) < 0) ::_exit(3);
        ::_exit(result.empty() ? 0 : 1);
    }
    ::close(fds[1]);
    // Reading before waitpid keeps a child with a long text from blocking on a full pipe.
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return "lost the child";
    if (!WIFEXITED(status)) return "the child died: " + out;
    // Exit code 3, a failed write, ends here when nothing arrived.
    if (WEXITSTATUS(status) != 0 && out.empty()) return "the child failed without a word";
    return out;
}
