// FileQuarantine.cpp -- renaming an unusable database out of the way.
#include "platform/store/FileQuarantine.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(const fs::path& file, const char* suffix) { return fs::path(file.string() + suffix); }

// Looks at the entry itself without following links, so a symlink whose target is gone still
// counts as taken.
bool Taken(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

}  // namespace

// Depends only on the path, the time and the local time zone; it never looks at the disk, so
// MoveAside has to resolve clashes.
fs::path FileQuarantine::AsideName(const fs::path& file, std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return fs::path(file.string() + ".corrupt-" + stamp);
}

fs::path FileQuarantine::MoveAside(const fs::path& file, std::time_t now, std::string& error) {
    const fs::path base = AsideName(file, now);
    fs::path aside = base;
    // POSIX rename silently replaces an existing target, so a candidate is accepted only when its
    // own name and all three companion names are free. If only the base's "-wal" name exists, the
    // base is passed over and the "-2" name is tried.
    for (int n = 2; Taken(aside) || Taken(WithSuffix(aside, "-wal")) || Taken(WithSuffix(aside, "-shm")) ||
                    Taken(WithSuffix(aside, "-journal")); ++n)
        aside = fs::path(base.string() + "-" + std::to_string(n));

    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        error = "cannot rename " + file.string() + ": " + ec.message();
        return {};
    }
    // A journal left beside a fresh database would be replayed into it; it goes with its file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = WithSuffix(file, suffix);
        // Having no companion is normal, so it is skipped rather than reported as a failed rename.
        if (!Taken(companion)) continue;
        fs::rename(companion, WithSuffix(aside, suffix), ec);
        if (ec) {
            error = "cannot rename " + companion.string() + ": " + ec.message();
            return {};
        }
    }
    return aside;
}
