// SettingsReadOnlyTest.cpp -- a healthy save that cannot be written is read as it is and never moved aside.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/platform/store/TempDir.h"
#include "tests/support/Unprivileged.h"

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every name in the folder, to show that nothing was moved aside, renamed or deleted.
std::string Listing(const fs::path& dir) {
    std::string names;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // SQLite may make its shared-memory index beside a file it reads; that is no change to the save.
        if (name != "settings.db-shm" && name != "settings.db-wal") names += name + ";";
    }
    return names;
}

struct Case {
    const char* what;
    std::function<void(const fs::path& dir)> make_unwritable;
    const char* reason;  // a part of the reason told
};

// What each case does to a folder (mode 0777) holding a healthy, cleanly closed save.
const Case kCases[] = {
    {"read-only file", [](const fs::path& d) { ::chmod((d / "settings.db").c_str(), 0444); }, "read-only"},
    {"read-only folder", [](const fs::path& d) { ::chmod(d.c_str(), 0555); }, "settings.db"},
    {"a directory where the journal goes", [](const fs::path& d) { fs::create_directory(d / "settings.db-wal"); },
     "settings.db"},
};

TEST(SettingsReadOnly, AHealthySaveThatCannotBeWrittenIsReadAsItIsAndNothingMoves) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        {
            auto store = SettingsStore::Open(dir.path());
            store->SetString("Blocks", "{\"ob\":[]}");
            store->SetInt("Coins", 42);
            ASSERT_TRUE(store->Commit());
        }
        ::chmod(dir.path().c_str(), 0777);
        ::chmod(dir.db().c_str(), 0666);
        c.make_unwritable(dir.path());
        const std::string bytes = ReadBytes(dir.db());
        const std::string listing = Listing(dir.path());

        const std::string failure = RunUnprivileged([&]() -> std::string {
            LogCapture log;
            auto store = SettingsStore::Open(dir.path());
            if (!store->isReadOnly()) return "not read-only; recovery: " + store->recoveryReason();
            if (store->readOnlyReason().find(c.reason) == std::string::npos) return "reason: " + store->readOnlyReason();
            if (!store->movedAsideTo().empty()) return "moved aside to " + store->movedAsideTo().string();
            if (store->GetString("Blocks") != "{\"ob\":[]}" || store->GetInt("Coins") != 42) return "values lost";
            if (log.warnings != 1 || log.lines.size() != 1) return "expected one warning";
            if (log.lines[0].find("nothing will be saved") == std::string::npos) return "told: " + log.lines[0];
            // Play goes on in memory: writes read back, commits keep them pending, never logged again.
            store->SetInt("Coins", 43);
            if (store->Commit()) return "a read-only commit succeeded";
            if (store->Commit()) return "a read-only commit succeeded";
            if (store->GetInt("Coins") != 43) return "a pending write was lost";
            if (log.lines.size() != 1) return "commits logged: " + log.lines.back();
            return "";
        });
        EXPECT_EQ(failure, "");
        ::chmod(dir.path().c_str(), 0777);
        EXPECT_TRUE(ReadBytes(dir.db()) == bytes) << "the save's bytes changed";
        EXPECT_EQ(Listing(dir.path()), listing);
    }
}

TEST(SettingsReadOnly, AnUnreadableFileIsLeftAloneAndTheStoreKeepsToMemory) {
    TempDir dir;
    {
        auto store = SettingsStore::Open(dir.path());
        store->SetInt("Coins", 42);
    }
    ::chmod(dir.path().c_str(), 0777);
    ::chmod(dir.db().c_str(), 0000);
    const std::string listing = Listing(dir.path());
    EXPECT_EQ(RunUnprivileged([&]() -> std::string {
                  auto store = SettingsStore::Open(dir.path());
                  if (store->isPersistent()) return "a file was used";
                  if (!store->movedAsideTo().empty()) return "moved aside";
                  if (store->recoveryReason().empty()) return "no reason told";
                  return "";
              }),
              "");
    EXPECT_EQ(Listing(dir.path()), listing);
}

}  // namespace
