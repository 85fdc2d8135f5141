// FuzzSupport.cpp -- the failure report, the target registry and the quiet log.
#include "tests/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <map>

#include "creatures/UnreadableSave.h"
#include "platform/services/Debug.h"
#include "platform/store/Settings.h"

namespace fuzz {
namespace {

// Fuzz targets register themselves by name and are looked up by the corpus runner, while shared
// helpers report findings and silence logging. The map is a function-local static, so it exists
// before the first registration whatever order static objects are built in.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

}  // namespace

void Fail(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "FUZZ FINDING at %s:%d: %s\n", file, line, what.c_str());
    // Flushed first because abort does not promise to write out buffered text.
    std::fflush(stderr);
    std::abort();
}

Registration::Registration(const char* name, Entry entry) { Registry()[name] = entry; }

Entry Find(std::string_view name) {
    const auto it = Registry().find(name);
    // Null tells the caller that the name is unknown.
    return it == Registry().end() ? nullptr : it->second;
}

// False means no first backup exists; when one does, it must match the original exactly and the
// player notice must be set, or the process aborts.
bool KeptAside(const std::string& key, const std::string& original) {
    const std::string backup = UnreadableSave::BackupKey(key, 1);
    if (!Settings::HasKey(backup)) return false;
    if (Settings::GetString(backup) != original) Fail(__FILE__, __LINE__, key + ": a refused text is kept aside byte for byte");
    if (!UnreadableSave::HasNotice()) Fail(__FILE__, __LINE__, key + ": a refused text is told to the player");
    return true;
}

void QuietLog() {
    static const bool quiet = [] {
        Debug::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
}

}  // namespace fuzz
