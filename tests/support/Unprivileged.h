// Unprivileged.h -- runs a check in a child process without root's right to write anything.
#pragma once

#include <functional>
#include <string>

// Runs `check` in a forked child; when this process is root, the child first becomes the user
// "nobody" (uid and gid 65534), so that file and folder modes hold for it as they do for a
// player. `check` answers "" when all is well, else what went wrong; that text is answered here
// ("" when the child ended well), or why the child could not run or report.
std::string RunUnprivileged(const std::function<std::string()>& check);
