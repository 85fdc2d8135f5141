// SettingsRecoveryTest.cpp -- unusable settings files are moved aside untouched and replaced by a fresh store.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "platform/store/FileQuarantine.h"
#include "platform/store/SettingsSchema.h"
#include "platform/store/SettingsStore.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Plants an unusable, locked or unreachable settings.db in a temporary folder, opens a
// SettingsStore on it and checks what became of the file. The helpers below write raw bytes or run
// SQL to make the file. The tests that compare bytes read them before Open, then again at the path
// from movedAsideTo(), or in place where the file must stay. LogCapture is created before Open
// where warnings are counted. A damaged or foreign file must give a fresh persistent store, while
// a locked file or an impossible folder must give a store that lives in memory.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    // The empty braces make the end-of-stream iterator. A file that cannot be opened reads as an
    // empty string, so callers that need it to exist must check that separately.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    // Binary mode keeps the bytes untranslated, and trunc drops the old content, so writing half a
    // file back really shortens it.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

void RunSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    // SQLite creates the file if it is absent. A failed ASSERT here leaves only this helper, so
    // the caller has to look for the failure itself.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::string SeededGarbage(size_t size) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 rng(4242);
    std::string bytes(size, '\0');
    for (char& b : bytes) b = static_cast<char>(rng() & 0xff);
    return bytes;
}

// A file of ours, big enough that cutting it in half leaves pages the header still counts.
void MakeTruncatedStore(const fs::path& dir) {
    {
        // The 64 values of 8000 characters come to 512000 bytes, far more than one page. The block
        // closes the store before the file is read, because closing the last connection folds the
        // -wal file into settings.db.
        auto store = SettingsStore::Open(dir);
        for (int i = 0; i < 64; ++i) store->SetString("k" + std::to_string(i), std::string(8000, 'a' + i % 26));
        ASSERT_TRUE(store->Commit());
    }
    const fs::path file = dir / "settings.db";
    const std::string bytes = ReadBytes(file);
    WriteBytes(file, bytes.substr(0, bytes.size() / 2));
}

// make gets an empty folder and leaves a settings.db in it. An empty reason matches whatever is
// reported, for damage whose wording is not fixed here.
struct UnusableCase {
    const char* what;
    std::function<void(const fs::path& dir)> make;
    const char* reason;  // a part of the reported reason
};

std::vector<UnusableCase> UnusableCases() {
    const std::string app_id = std::to_string(SettingsSchema::kApplicationId);
    return {
        {"random bytes", [](const fs::path& d) { WriteBytes(d / "settings.db", SeededGarbage(5000)); },
         "is not a database"},
        {"a short text file", [](const fs::path& d) { WriteBytes(d / "settings.db", "hello"); }, "is not a database"},
        {"another program's database",
         [](const fs::path& d) { RunSql(d / "settings.db", "CREATE TABLE scores(name TEXT, points INTEGER);"); },
         "wrong schema"},
        {"our id, table with other columns",
         [app_id](const fs::path& d) {
             // The id matches, so the file can only be told apart by its table, which has two
             // columns and no type column.
             RunSql(d / "settings.db",
                    "CREATE TABLE settings(key TEXT, value TEXT); PRAGMA application_id=" + app_id +
                        "; PRAGMA user_version=1;");
         },
         "wrong schema"},
        {"our id, a later layout version",
         [app_id](const fs::path& d) {
             // Here the key, type and value columns are present and the id matches. The version
             // number 2 is what must be refused, and the reason has to name it.
             RunSql(d / "settings.db",
                    "CREATE TABLE settings(key TEXT PRIMARY KEY, type INTEGER, value); PRAGMA application_id=" +
                        app_id + "; PRAGMA user_version=2;");
         },
         "layout version 2"},
        {"our file cut in half", MakeTruncatedStore, ""},
    };
}

TEST(SettingsRecovery, MovesUnusableFileAsideUnchangedAndStartsFresh) {
    for (const auto& c : UnusableCases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.make(dir.path());
        // Stops on a fatal failure inside make, which would otherwise let the test go on with a
        // half-made file.
        if (HasFatalFailure()) return;
        // Has to be read before Open, which moves the file away from this path.
        const std::string original = ReadBytes(dir.db());

        LogCapture log;
        auto store = SettingsStore::Open(dir.path());
        EXPECT_TRUE(store->isPersistent());
        // Needed beside the next check: the cut file has an empty expected reason, and find("")
        // succeeds even on an empty string.
        EXPECT_NE(store->recoveryReason(), "");
        EXPECT_NE(store->recoveryReason().find(c.reason), std::string::npos) << store->recoveryReason();

        // Moved aside under a timestamped name, byte for byte as it was.
        const fs::path aside = store->movedAsideTo();
        // regex_match covers the whole name, so a numbered suffix such as "-2" would fail. None is
        // due, as each case has its own new folder.
        EXPECT_TRUE(std::regex_match(aside.filename().string(), std::regex(R"(settings\.db\.corrupt-\d{8}-\d{6})")))
            << aside;
        EXPECT_EQ(aside.parent_path(), dir.path());
        EXPECT_TRUE(ReadBytes(aside) == original) << "the moved bytes differ";

        // One warning line, saying what happened and where the file went.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.warnings, 1);
        EXPECT_NE(log.lines[0].find(aside.string()), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(store->recoveryReason()), std::string::npos) << log.lines[0];
        EXPECT_EQ(log.lines[0].find('\n'), std::string::npos);

        // The fresh store works and persists.
        EXPECT_EQ(store->GetString("Trees"), "");
        store->SetString("Trees", "{}");
        ASSERT_TRUE(store->Commit());
        // Closes the first store so that the next one must get its value from the file.
        store.reset();
        auto reopened = SettingsStore::Open(dir.path());
        EXPECT_EQ(reopened->recoveryReason(), "");
        EXPECT_EQ(reopened->GetString("Trees"), "{}");
        EXPECT_TRUE(ReadBytes(aside) == original) << "the moved bytes differ";
    }
}

TEST(SettingsRecovery, MovesTheJournalFilesWithTheDatabase) {
    TempDir dir;
    const std::string db_bytes = SeededGarbage(4096);
    const std::string wal_bytes = "not a journal either";
    const std::string shm_bytes = std::string(32, '\x01');
    WriteBytes(dir.db(), db_bytes);
    WriteBytes(dir.path() / "settings.db-wal", wal_bytes);
    WriteBytes(dir.path() / "settings.db-shm", shm_bytes);
    WriteBytes(dir.path() / "settings.db-journal", "old journal");

    LogCapture log;
    auto store = SettingsStore::Open(dir.path());
    const fs::path aside = store->movedAsideTo();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(ReadBytes(aside) == db_bytes) << "the moved bytes differ";
    // The suffix follows the whole new name. SQLite looks for a journal at the database name plus
    // "-wal", so the moved files still belong together.
    EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == wal_bytes) << "the moved bytes differ";
    EXPECT_TRUE(ReadBytes(aside.string() + "-shm") == shm_bytes) << "the moved bytes differ";
    EXPECT_EQ(ReadBytes(aside.string() + "-journal"), "old journal");
    // A journal left here would sit beside the fresh settings.db under the matching name, where
    // SQLite could try to roll it back. The -wal and -shm names are not checked, since the fresh
    // store may make its own.
    EXPECT_FALSE(fs::exists(dir.path() / "settings.db-journal"));
    store->SetInt("Coins", 3);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(SettingsStore::Open(dir.path())->GetInt("Coins"), 3);
}

// A database of another program, left by a process that died with its last writes only in its
// -wal file: judging it must neither fold that journal into the file nor delete it.
TEST(SettingsRecovery, NeverFoldsAForeignJournalIntoItsFile) {
    TempDir dir;
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(dir.db().c_str(), &db);
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; CREATE TABLE scores(points INTEGER); INSERT INTO scores VALUES(7);",
                     nullptr, nullptr, nullptr);
        _exit(0);  // no close: the table lives in the -wal file only
    }
    int status = 0;
    // Waiting for the child makes sure its writes are finished before the files are looked at.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const fs::path wal = dir.path() / "settings.db-wal";
    ASSERT_TRUE(fs::exists(wal));
    // Read as plain bytes, because opening and closing the file through SQLite here could fold in
    // the journal and delete it.
    const std::string db_bytes = ReadBytes(dir.db());
    const std::string wal_bytes = ReadBytes(wal);
    ASSERT_FALSE(wal_bytes.empty());

    LogCapture log;
    auto store = SettingsStore::Open(dir.path());
    EXPECT_NE(store->recoveryReason().find("wrong schema"), std::string::npos) << store->recoveryReason();
    const fs::path aside = store->movedAsideTo();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(ReadBytes(aside) == db_bytes) << "the moved bytes differ";
    EXPECT_TRUE(ReadBytes(aside.string() + "-wal") == wal_bytes) << "the moved bytes differ";
}

TEST(SettingsRecovery, NamesASecondFileOfTheSameSecondApart) {
    TempDir dir;
    // One fixed time for both calls makes them ask for the same name, which a real clock would do
    // only by chance.
    const std::time_t when = 1766467300;
    std::string error;
    WriteBytes(dir.db(), "first");
    const fs::path a = FileQuarantine::MoveAside(dir.db(), when, error);
    WriteBytes(dir.db(), "second");
    const fs::path b = FileQuarantine::MoveAside(dir.db(), when, error);
    EXPECT_EQ(a, FileQuarantine::AsideName(dir.db(), when));
    // The second file gets "-2" after the full first name, and the first file keeps its content
    // instead of being overwritten.
    EXPECT_EQ(b.string(), a.string() + "-2");
    EXPECT_EQ(ReadBytes(a), "first");
    EXPECT_EQ(ReadBytes(b), "second");
    EXPECT_FALSE(fs::exists(dir.db()));
}

TEST(SettingsRecovery, LeavesAFileLockedByAnotherProgramAlone) {
    TempDir dir;
    {
        auto store = SettingsStore::Open(dir.path());
        store->SetInt("Coins", 12);
    }
    // An exclusive lock held by another connection: the file is in use, not damaged.
    RawDatabase other(dir.db());
    // BEGIN EXCLUSIVE alone still lets others read a WAL file. The exclusive locking mode shuts
    // out readers too, so Open cannot even look inside.
    ASSERT_EQ(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;"), SQLITE_OK);
    const std::string original = ReadBytes(dir.db());

    LogCapture log;
    auto store = SettingsStore::Open(dir.path());
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->movedAsideTo(), fs::path());
    EXPECT_NE(store->recoveryReason().find("locked"), std::string::npos) << store->recoveryReason();
    EXPECT_EQ(log.warnings, 1);
    store->SetInt("Coins", 99);  // kept in memory, never written over the other program's file
    EXPECT_TRUE(store->Commit());
    // Destroying the store before the comparison also covers anything it might write on closing.
    store.reset();
    EXPECT_TRUE(ReadBytes(dir.db()) == original) << "the locked file was changed";

    ASSERT_EQ(other.Exec("COMMIT; PRAGMA locking_mode=NORMAL;"), SQLITE_OK);
    EXPECT_EQ(other.Value("Coins"), "12");
}

TEST(SettingsRecovery, KeepsSettingsInMemoryWhenTheDirectoryCannotBeMade) {
    TempDir dir;
    WriteBytes(dir.path() / "plain-file", "x");
    LogCapture log;
    // A folder cannot be made below a plain file, whatever the user's permissions, so this fails
    // even for root.
    auto store = SettingsStore::Open(dir.path() / "plain-file" / "blockwild");
    EXPECT_FALSE(store->isPersistent());
    EXPECT_NE(store->recoveryReason().find("cannot create"), std::string::npos) << store->recoveryReason();
    EXPECT_EQ(log.warnings, 1);
    store->SetInt("Coins", 4);
    EXPECT_EQ(store->GetInt("Coins"), 4);
    EXPECT_EQ(ReadBytes(dir.path() / "plain-file"), "x");
}

}  // namespace
