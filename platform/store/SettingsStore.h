// SettingsStore.h -- the persistent key-value settings, one SQLite database file.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/store/SqliteStatement.h"

struct sqlite3;

// Reads see every write at once: writes wait in an in-memory overlay of the current frame, which
// reads consult first; then a copy of every committed value read before (so a key is read from
// the file once, and a large text is not taken apart from its pages again on every read); then
// the database. Commit() writes the whole overlay (a DeleteAll first, then
// every changed or deleted key) as one transaction, so a killed process keeps every committed
// frame and never a part of one. The database is in WAL mode with synchronous=FULL: a commit that
// returned is on disk. Absent keys, and keys holding another type than the one asked for, read as
// the given default. Main thread only.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.db";

    // $XDG_DATA_HOME/blockwild when XDG_DATA_HOME is an absolute path, else
    // ~/.local/share/blockwild.
    static std::filesystem::path DefaultDirectory();

    // Opens `directory`/settings.db, creating the directory and the file when missing. A file
    // that is not a database, fails the integrity check or has another layout is never written
    // into: it is moved aside (see FileQuarantine), one warning on the debug log says so, and a
    // fresh file is used. A healthy file that cannot be written where it lies (read-only file or
    // folder, a directory where the journal goes) is opened for reading only: nothing is moved,
    // one warning says why nothing will be saved, and readOnlyReason() tells it. When no file can
    // be used at all (directory not makeable, file unreadable or locked by another process) the
    // store keeps its values in memory only. Never fails.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& directory);
    // A store that lives in memory only (tests).
    static std::unique_ptr<SettingsStore> InMemory();

    // Commits what is pending.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last commit as one transaction. On failure (disk full, file
    // locked by another process) nothing of it is written, the changes stay pending for the next
    // commit, and false is answered; one line is logged per kind of failure, for a lock held by
    // another program only once it has lasted a few seconds. A lock is waited for a few
    // milliseconds at most, so a frame never stalls on it. A read-only store keeps its changes
    // pending (and readable) and answers false.
    bool Commit();
    // Commit for the end of the process: waits up to two seconds for a lock held elsewhere.
    bool CommitWaiting();
    bool hasPendingWrites() const { return delete_all_pending_ || !pending_.empty(); }

    // False for a memory-only store.
    bool isPersistent() const { return !file_.empty(); }
    // The database file; empty for a memory-only store.
    const std::filesystem::path& file() const { return file_; }
    // Why the file found on disk was not used as it was; empty when it was.
    const std::string& recoveryReason() const { return recovery_reason_; }
    // Where the unusable file was moved; empty when nothing was moved.
    const std::filesystem::path& movedAsideTo() const { return moved_aside_to_; }
    // The last commit's failure; empty once a commit succeeds.
    const std::string& commitError() const { return commit_error_; }
    // Why a healthy file is only read ("<file> is read-only", ...); empty when it is written.
    const std::string& readOnlyReason() const { return read_only_reason_; }
    bool isReadOnly() const { return !read_only_reason_.empty(); }

private:
    // Index = the stored type code (SettingsSchema::Type).
    using Value = std::variant<int, float, std::string>;

    SettingsStore() = default;
    bool Attach(sqlite3* db, std::string& error);
    void UseMemory();
    // The value a read answers; nullptr when the key is absent.
    const Value* Lookup(const std::string& key) const;
    std::optional<Value> ReadFromDatabase(const std::string& key) const;
    std::string WritePending();

    sqlite3* db_ = nullptr;
    std::unique_ptr<SqliteStatement> select_, exists_, upsert_, delete_, delete_all_, begin_, commit_, rollback_;

    // The frame's writes: a value, or nullopt for a deleted key. A pending DeleteAll hides every
    // stored key that the overlay does not name.
    std::unordered_map<std::string, std::optional<Value>> pending_;
    bool delete_all_pending_ = false;
    // Committed values (nullopt: known absent) as read from or last written to the database.
    mutable std::unordered_map<std::string, std::optional<Value>> committed_;

    std::filesystem::path file_;
    std::string recovery_reason_;
    std::filesystem::path moved_aside_to_;
    std::string commit_error_;
    std::string read_only_reason_;
    // The extended SQLite code of the last failed commit step.
    int last_failure_code_ = 0;
    // When commits began to find the file locked by another program.
    std::optional<std::chrono::steady_clock::time_point> busy_since_;
    // A failure was logged; its end is logged too.
    bool warned_ = false;
    bool busy_warned_ = false;
};
