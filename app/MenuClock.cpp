// MenuClock.cpp -- the process's age from /proc and the first menu frame.
#include "app/MenuClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "platform/core/SceneManager.h"

namespace {

// Field 22 of /proc/self/stat: the start in clock ticks after boot. The command name (field 2)
// may hold spaces, so the fields are counted after its closing parenthesis.
std::optional<double> StartAfterBoot() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    // Fields 3 to 21 come first.
    for (int i = 3; i < 22; ++i)
        if (!(fields >> field)) return std::nullopt;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    const long per_second = sysconf(_SC_CLK_TCK);
    if (per_second <= 0) return std::nullopt;
    return static_cast<double>(ticks) / static_cast<double>(per_second);
}

}  // namespace

double SecondsSinceProcessStart() {
    static const std::optional<double> start = StartAfterBoot();
    static const auto first_call = std::chrono::steady_clock::now();
    timespec now{};
    if (start && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        const double since_boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
        if (since_boot >= *start) return since_boot - *start;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - first_call).count();
}

void MenuClock::EndGUI() {
    if (seconds_ || SceneManager::Current().activeName() != scene_name_) return;
    seconds_ = SecondsSinceProcessStart();
}
