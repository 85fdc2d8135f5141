// settings_file.cpp -- the settings database file as the game opens it at start, read, written and opened again.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "platform/store/SettingsStore.h"
#include "tests/fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

// Every key the game reads back, and one it never writes.
const char* const kKeys[] = {"Json", "Inv", "Blocks", "Trees", "First1", "First2", "Perlin3D", "StartSize", "Egs",
                             "Balls", "Stats", "Coins", "Gift", "Day", "Energy", "Hour", "Minute", "Rate",
                             "PlayerFar", "Pers", "Shadow", "Blocks.unreadable"};

// One folder per process, emptied before each input and removed at exit; in memory where the
// machine has /dev/shm. Its name lives in a plain array, which is still there when exit handlers run.
char folder_name[4096];

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        const std::string pattern = (base / "blockwild-fuzz-XXXXXX").string();
        if (pattern.size() >= sizeof folder_name) fuzz::Fail(__FILE__, __LINE__, "the temporary folder's name is too long");
        pattern.copy(folder_name, pattern.size());
        folder_name[pattern.size()] = '\0';
        if (!mkdtemp(folder_name)) fuzz::Fail(__FILE__, __LINE__, "cannot make a folder for the settings file");
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(fs::path(folder_name), ignored);
        });
        return fs::path(folder_name);
    }();
    return folder;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What a read of each key answers, with a different default per type so that the type shows too.
std::map<std::string, std::string> Snapshot(const SettingsStore& s) {
    std::map<std::string, std::string> out;
    for (const char* key : kKeys) {
        if (!s.HasKey(key)) continue;
        out[key] = std::to_string(s.GetInt(key, -7)) + "|" + std::to_string(s.GetFloat(key, -7.5f)) + "|" +
                   s.GetString(key, "\x01");
    }
    return out;
}

}  // namespace

BLOCKWILD_FUZZ_TARGET(settings_file) {
    fuzz::QuietLog();
    const fs::path& folder = Folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) fs::remove_all(e.path(), ec);
    const fs::path file = folder / SettingsStore::kFileName;
    const std::string bytes = fuzz::Text(data, size);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    std::map<std::string, std::string> before;
    {
        const std::unique_ptr<SettingsStore> store = SettingsStore::Open(folder);
        FUZZ_CHECK(store != nullptr, "opening always gives a store");
        if (!store->movedAsideTo().empty()) {
            // A file that is not usable is never written into: it is kept aside exactly as it was.
            FUZZ_CHECK(Bytes(store->movedAsideTo()) == bytes, "a refused settings file is kept aside byte for byte");
            FUZZ_CHECK(!store->recoveryReason().empty(), "a refused file is told why");
        }
        if (!store->isPersistent() || store->isReadOnly()) return 0;
        before = Snapshot(*store);
        // The game's first write, committed as every frame commits.
        store->SetInt("Coins", 7);
        FUZZ_CHECK(store->Commit(), "a usable file takes a commit");
    }
    // Opened again, as the next game start opens it: every committed value is there.
    const std::unique_ptr<SettingsStore> again = SettingsStore::Open(folder);
    FUZZ_CHECK(again->movedAsideTo().empty() && again->recoveryReason().empty(), "the game reopens its own file");
    FUZZ_CHECK(again->GetInt("Coins", -1) == 7, "a committed value is never lost");
    before.erase("Coins");
    std::map<std::string, std::string> after = Snapshot(*again);
    after.erase("Coins");
    FUZZ_CHECK(after == before, "values the game did not change read back the same");
    return 0;
}
