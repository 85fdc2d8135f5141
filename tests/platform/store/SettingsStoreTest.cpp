// SettingsStoreTest.cpp -- types and defaults, deletion, the frame overlay, commits and reopening.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/SettingsStore.h"
#include "tests/platform/store/LogCapture.h"
#include "tests/platform/store/RawDatabase.h"
#include "tests/platform/store/TempDir.h"

namespace {

// Checks SettingsStore as a typed key-value store whose writes wait in memory until a commit takes
// them to an SQLite file. The tests write through the store and, where the disk matters, look at
// the file through RawDatabase, a second connection that sees only committed rows. A table of
// typed values goes through Write once and through ExpectReads before the commit, after it and
// after reopening. Tests of reopening end the first store beforehand, so that the values must come
// from the file.
enum class Kind { None, Int, Float, String };

// kind picks which of i, f and s counts, and the others stay at their defaults. what also forms
// the key, so it must differ from case to case.
struct TypedCase {
    const char* what;
    Kind kind;
    int i = 0;
    float f = 0.0f;
    std::string s;
};

// The values sit at the edges of each type. NaN matters because SQLite turns a bound NaN into
// NULL, and the string with a NUL is built with its length, 3, because a plain literal would end
// after "a".
std::vector<TypedCase> TypedCases() {
    return {
        {"absent", Kind::None, 0, 0.0f, ""},
        {"int zero", Kind::Int, 0, 0.0f, ""},
        {"int min", Kind::Int, std::numeric_limits<int>::min(), 0.0f, ""},
        {"int max", Kind::Int, std::numeric_limits<int>::max(), 0.0f, ""},
        {"int negative", Kind::Int, -3, 0.0f, ""},
        {"float tenth", Kind::Float, 0, 0.1f, ""},
        {"float negative zero", Kind::Float, 0, -0.0f, ""},
        {"float largest", Kind::Float, 0, std::numeric_limits<float>::max(), ""},
        {"float smallest subnormal", Kind::Float, 0, std::numeric_limits<float>::denorm_min(), ""},
        {"float infinity", Kind::Float, 0, std::numeric_limits<float>::infinity(), ""},
        {"float NaN", Kind::Float, 0, std::numeric_limits<float>::quiet_NaN(), ""},
        {"string empty", Kind::String, 0, 0.0f, ""},
        {"string json", Kind::String, 0, 0.0f, R"({"trees":[],"not_trees":[]})"},
        {"string with NUL", Kind::String, 0, 0.0f, std::string("a\0b", 3)},
        {"string not UTF-8", Kind::String, 0, 0.0f, "\xff\xfe\x80"},
        {"string 100 KB", Kind::String, 0, 0.0f, std::string(100 * 1024, 'q')},
    };
}

std::string Key(const TypedCase& c) { return std::string("key ") + c.what; }

// Kind::None matches no branch, so its key stays absent and serves as the case for missing keys.
void Write(SettingsStore& store, const TypedCase& c) {
    if (c.kind == Kind::Int) store.SetInt(Key(c), c.i);
    if (c.kind == Kind::Float) store.SetFloat(Key(c), c.f);
    if (c.kind == Kind::String) store.SetString(Key(c), c.s);
}

bool SameFloat(float a, float b) {
    // NaN is unequal even to itself, so two NaNs count as the same whatever their bits, and a NaN
    // beside a number does not.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;  // bit for bit: -0.0 is not 0.0
}

// Reading with the stored type gives the value; reading with another type, or an absent key,
// gives the default, explicit or not.
void ExpectReads(const SettingsStore& store, const TypedCase& c, const char* phase) {
    SCOPED_TRACE(std::string(c.what) + " / " + phase);
    const std::string key = Key(c);
    // Zero and the empty string look just like the defaults, so only HasKey tells a stored one
    // from a missing key here.
    EXPECT_EQ(store.HasKey(key), c.kind != Kind::None);
    EXPECT_EQ(store.GetInt(key), c.kind == Kind::Int ? c.i : 0);
    // The default 77 shows where the answer came from: a stored zero still gives 0, while an
    // absent key or another type gives 77. The 2.5f and "fallback" reads below do the same.
    EXPECT_EQ(store.GetInt(key, 77), c.kind == Kind::Int ? c.i : 77);
    EXPECT_TRUE(SameFloat(store.GetFloat(key), c.kind == Kind::Float ? c.f : 0.0f));
    EXPECT_TRUE(SameFloat(store.GetFloat(key, 2.5f), c.kind == Kind::Float ? c.f : 2.5f));
    EXPECT_EQ(store.GetString(key), c.kind == Kind::String ? c.s : "");
    EXPECT_EQ(store.GetString(key, "fallback"), c.kind == Kind::String ? c.s : "fallback");
}

TEST(SettingsStore, ReadsEachTypeBackAndDefaultsForOtherTypes) {
    TempDir dir;
    const std::vector<TypedCase> cases = TypedCases();
    {
        auto store = SettingsStore::Open(dir.path());
        ASSERT_TRUE(store->isPersistent());
        // All cases are written before any is read, so a key that overwrote another would show up.
        for (const auto& c : cases) Write(*store, c);
        for (const auto& c : cases) ExpectReads(*store, c, "before the commit");
        ASSERT_TRUE(store->Commit());
        for (const auto& c : cases) ExpectReads(*store, c, "after the commit");
    }
    auto reopened = SettingsStore::Open(dir.path());
    // An empty reason shows that none of the odd values made the file look damaged on reopening.
    EXPECT_EQ(reopened->recoveryReason(), "");
    for (const auto& c : cases) ExpectReads(*reopened, c, "after reopening");
}

TEST(SettingsStore, StoresOneTypeAndValuePerKey) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    store->SetInt("k", 5);
    store->SetString("k", "five");  // the later write replaces both type and value
    ASSERT_TRUE(store->Commit());
    // The int 5 must be gone, not hidden behind the string, so the int read falls back to -1.
    EXPECT_EQ(store->GetInt("k", -1), -1);
    EXPECT_EQ(store->GetString("k"), "five");

    RawDatabase raw(dir.db());
    ASSERT_TRUE(raw.ok());
    // One row means the change of type replaced the entry instead of adding a second one for the
    // same key.
    EXPECT_EQ(raw.Count(), 1);
    EXPECT_EQ(raw.Type("k"), 2);  // 2: string
    store->SetFloat("k", 0.5f);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(raw.Type("k"), 1);  // 1: float
    // 0.5 is exact in binary, so its text is short. A value such as 0.1f would show extra digits
    // once widened to a double.
    EXPECT_EQ(raw.Value("k"), "0.5");
    store->SetInt("k", -4);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(raw.Type("k"), 0);  // 0: int
    EXPECT_EQ(raw.Value("k"), "-4");
}

TEST(SettingsStore, DeleteKeyHidesAtOnceAndRemovesOnCommit) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    store->SetInt("Coins", 40);
    store->SetInt("Balls", 3);
    ASSERT_TRUE(store->Commit());
    RawDatabase raw(dir.db());

    store->DeleteKey("Coins");
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_EQ(store->GetInt("Coins", 9), 9);
    EXPECT_EQ(raw.Value("Coins"), "40");  // still on disk until the frame commits
    ASSERT_TRUE(store->Commit());
    // nullopt means the row itself is gone, not that it holds an empty value.
    EXPECT_EQ(raw.Value("Coins"), std::nullopt);
    EXPECT_EQ(raw.Value("Balls"), "3");

    store->DeleteKey("Balls");
    store->SetInt("Balls", 4);  // written again after the delete, in the same frame
    // Deleting a key that has no row must not make the commit fail.
    store->DeleteKey("never there");
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(raw.Value("Balls"), "4");
    EXPECT_EQ(raw.Count(), 1);
}

TEST(SettingsStore, DeleteAllJoinsTheFrameAndKeepsLaterWrites) {
    TempDir dir;
    {
        auto store = SettingsStore::Open(dir.path());
        for (const char* key : {"Json", "Inv", "Blocks", "Trees", "Coins", "StartSize"}) store->SetInt(key, 1);
        ASSERT_TRUE(store->Commit());

        // A new world: keep the coins, wipe everything else, in one frame.
        const int coins = store->GetInt("Coins");
        store->SetInt("Blocks", 2);  // overtaken by the DeleteAll below
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("Trees"));
        EXPECT_FALSE(store->HasKey("Blocks"));
        // Written after the wipe, so it survives: 1 + 10 gives the 11 expected here, after the
        // commit and after reopening.
        store->SetInt("Coins", coins + 10);
        EXPECT_EQ(store->GetInt("Coins"), 11);

        RawDatabase raw(dir.db());
        EXPECT_EQ(raw.Count(), 6);  // nothing of the frame is on disk yet
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(raw.Count(), 1);
        EXPECT_FALSE(store->HasKey("Json"));  // values read before the wipe are not answered again
        EXPECT_EQ(store->GetInt("Trees", -1), -1);
        EXPECT_EQ(store->GetInt("Coins"), 11);
    }
    auto reopened = SettingsStore::Open(dir.path());
    EXPECT_EQ(reopened->GetInt("Coins"), 11);
    EXPECT_FALSE(reopened->HasKey("Json"));
    EXPECT_FALSE(reopened->HasKey("StartSize"));
}

TEST(SettingsStore, WritesReachTheFileOnlyWhenCommitted) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    store->SetString("Trees", "{}");
    ASSERT_TRUE(store->Commit());
    RawDatabase raw(dir.db());

    // The frame changes a key that is already on disk and adds a new one below, so both an update
    // and an insert are seen to wait for the commit.
    store->SetString("Trees", R"({"trees":[],"not_trees":[]})");
    store->SetInt("StartSize", 4);
    EXPECT_TRUE(store->hasPendingWrites());
    EXPECT_EQ(store->GetString("Trees"), R"({"trees":[],"not_trees":[]})");  // visible at once
    EXPECT_EQ(raw.Value("Trees"), "{}");
    EXPECT_EQ(raw.Value("StartSize"), std::nullopt);

    ASSERT_TRUE(store->Commit());
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(raw.Value("Trees"), R"({"trees":[],"not_trees":[]})");
    EXPECT_EQ(raw.Value("StartSize"), "4");
}

TEST(SettingsStore, RowsOfAnUnknownTypeCountAsPresentAndReadAsDefaults) {
    TempDir dir;
    // Opening and dropping a store at once leaves a file with the settings table, ready for rows
    // that the store's own setters would not write.
    SettingsStore::Open(dir.path()).reset();
    {
        RawDatabase raw(dir.db());
        // Type 9 is none of the codes 0, 1 and 2, and the second row claims to be an int but holds
        // text.
        ASSERT_EQ(raw.Exec("INSERT INTO settings VALUES('odd', 9, 'x'), ('mislabelled', 0, 'text')"), SQLITE_OK);
    }
    auto store = SettingsStore::Open(dir.path());
    for (const char* key : {"odd", "mislabelled"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->HasKey(key));
        // The default 5 must come back. SQLite's own conversion of 'text' to an integer would give
        // 0.
        EXPECT_EQ(store->GetInt(key, 5), 5);
        EXPECT_EQ(store->GetString(key, "d"), "d");
    }
    store->DeleteKey("odd");
    EXPECT_FALSE(store->HasKey("odd"));
}

TEST(SettingsStore, DestructionCommitsWhatIsPending) {
    TempDir dir;
    // The temporary store dies at the end of this statement without a call to Commit, so only its
    // destructor can have saved the value.
    SettingsStore::Open(dir.path())->SetInt("Energy", 5);
    EXPECT_EQ(SettingsStore::Open(dir.path())->GetInt("Energy"), 5);
}

TEST(SettingsStore, PutsTheFileInWalMode) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    store->SetInt("a", 1);
    ASSERT_TRUE(store->Commit());
    // journal_mode is kept in the file; the -wal file exists while the store is open.
    RawDatabase raw(dir.db());
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    // Must run while the store is open, because SQLite normally deletes the -wal file when the
    // last connection closes.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.db-wal"));
}

TEST(SettingsStore, KeepsTheFrameWhenTheCommitIsBlockedAndSavesItLater) {
    TempDir dir;
    auto store = SettingsStore::Open(dir.path());
    store->SetInt("Coins", 1);
    ASSERT_TRUE(store->Commit());

    RawDatabase other(dir.db());
    // IMMEDIATE takes the write lock at once without changing anything. In WAL mode readers are
    // still let in, so only the store's commit is blocked.
    ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);  // another writer holds the file
    LogCapture log;
    store->SetInt("Coins", 2);
    store->SetInt("Balls", 7);
    EXPECT_FALSE(store->Commit());
    EXPECT_NE(store->commitError(), "");
    EXPECT_EQ(store->GetInt("Coins"), 2);  // still readable, still pending
    EXPECT_TRUE(store->hasPendingWrites());
    // A second failure must leave the frame as it was, ready for another try.
    EXPECT_FALSE(store->Commit());
    EXPECT_EQ(log.warnings, 0);  // a lock held briefly is not worth a word (see the held-lock test)

    ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
    // One commit now saves both keys, and success clears the earlier error text.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->commitError(), "");
    EXPECT_EQ(other.Value("Coins"), "2");
    EXPECT_EQ(other.Value("Balls"), "7");
    EXPECT_EQ(log.lines.size(), 0u);
}

TEST(SettingsStore, MemoryStoreKeepsNothingOnDisk) {
    auto store = SettingsStore::InMemory();
    EXPECT_FALSE(store->isPersistent());
    EXPECT_EQ(store->file(), std::filesystem::path());
    store->SetString("Inv", "x");
    // Commit reports success although there is no file, so callers can treat both kinds of store
    // alike.
    EXPECT_TRUE(store->Commit());
    EXPECT_EQ(store->GetString("Inv"), "x");
    EXPECT_EQ(SettingsStore::InMemory()->GetString("Inv"), "");  // each memory store is its own
}

TEST(SettingsStore, CreatesMissingDirectories) {
    TempDir dir;
    // Neither "a" nor "b" exists yet, so Open has to make more than one level.
    const auto nested = dir.path() / "a" / "b";
    auto store = SettingsStore::Open(nested);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->file(), nested / "settings.db");
    // The file is there straight after Open, before anything is set or committed.
    EXPECT_TRUE(std::filesystem::exists(nested / "settings.db"));
}

}  // namespace
