// SettingsStore.cpp -- the settings database: opening, recovery, the frame overlay and commits.
#include "platform/store/SettingsStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/services/Debug.h"
#include "platform/store/FileQuarantine.h"
#include "platform/store/SettingsSchema.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryOnly = "; keeping settings in memory only, nothing will be saved";

// A commit waits this long for another connection's lock before it gives up for this frame (the
// frame's changes stay pending for the next one), so that a lock held elsewhere never stalls a
// frame. The last commit before the process ends waits longer, as nothing comes after it.
constexpr int kBusyTimeoutMs = 2;
constexpr int kFinalBusyTimeoutMs = 2000;
// Opening happens before the first frame: it may wait for a lock as long as it used to.
constexpr int kOpenBusyTimeoutMs = 1000;
// A lock held this long is worth a warning; shorter ones pass unremarked.
constexpr double kBusyWarningSeconds = 2.0;

struct OpenedFile {
    sqlite3* db = nullptr;
    SettingsSchema::State state = SettingsSchema::State::Unusable;
    std::string reason;
};

std::string PragmaText(sqlite3* db, const char* sql, int& rc) {
    SqliteStatement st(db, sql);
    std::string text;
    while ((rc = st.Step()) == SQLITE_ROW) text = st.ColumnBytes(0);
    return text;
}

// A non-empty file must start with SQLite's header. It is checked before SQLite sees the file:
// SQLite would take up a -wal and -shm lying beside a foreign file, and delete them on close.
std::string HeaderProblem(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size == 0) return {};  // missing or empty: a new database
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL, as in the file
    char head[sizeof kMagic] = {};
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return {};  // left to SQLite, which says why it cannot open it
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (size < 100 || got != sizeof head || std::memcmp(head, kMagic, sizeof head) != 0) return "is not a database";
    return {};
}

// Opens `file` and makes it ready for use, or closes it again and says why it cannot be used.
// Nothing is written to a file that is not ours or not empty.
OpenedFile OpenFile(const fs::path& file) {
    OpenedFile out;
    if (std::string problem = HeaderProblem(file); !problem.empty()) {
        out.reason = problem;
        return out;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int rc = sqlite3_open_v2(file.c_str(), &out.db, flags, nullptr); rc != SQLITE_OK) {
        out.reason = std::string("cannot be opened: ") + (out.db ? sqlite3_errmsg(out.db) : "out of memory");
        if (SettingsSchema::IsAccessProblem(rc)) out.state = SettingsSchema::State::Inaccessible;
        sqlite3_close_v2(out.db);
        out.db = nullptr;
        return out;
    }
    sqlite3_extended_result_codes(out.db, 1);
    sqlite3_busy_timeout(out.db, kOpenBusyTimeoutMs);
    // Until the file is known to be ours, closing it must not checkpoint a journal into it.
    sqlite3_db_config(out.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const SettingsSchema::Inspection found = SettingsSchema::Inspect(out.db);
    out.state = found.state;
    out.reason = found.reason;
    if (found.state == SettingsSchema::State::Ours || found.state == SettingsSchema::State::Empty) {
        if (sqlite3_db_readonly(out.db, "main") == 1) {
            out.state = SettingsSchema::State::Inaccessible;
            out.reason = "is read-only";
        }
    }
    if (out.state == SettingsSchema::State::Empty) {
        const std::string error = SettingsSchema::Create(out.db);
        if (!error.empty()) {
            out.state = SettingsSchema::State::Unusable;
            out.reason = "cannot be laid out: " + error;
        } else {
            out.state = SettingsSchema::State::Ours;
        }
    }
    if (out.state == SettingsSchema::State::Ours) {
        int rc;
        const std::string mode = PragmaText(out.db, "PRAGMA journal_mode=WAL", rc);
        if (mode != "wal") {
            out.state = (rc & 0xff) == SQLITE_BUSY              ? SettingsSchema::State::Busy
                        : SettingsSchema::IsAccessProblem(rc) ? SettingsSchema::State::Inaccessible
                                                              : SettingsSchema::State::Unusable;
            out.reason = (out.state == SettingsSchema::State::Inaccessible ? "cannot be used here: "
                                                                             : "cannot switch to WAL mode: ") +
                         std::string(sqlite3_errmsg(out.db));
        } else {
            PragmaText(out.db, "PRAGMA synchronous=FULL", rc);
            sqlite3_db_config(out.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        }
    }
    if (out.state != SettingsSchema::State::Ours) {
        sqlite3_close_v2(out.db);
        out.db = nullptr;
    }
    return out;
}

// `file` as an SQLite URI: the characters a URI gives a meaning to are escaped.
std::string FileUri(const fs::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

// A journal file beside `file` that holds bytes: data a reader that ignores journals would miss.
bool HasWalContent(const fs::path& file) {
    std::error_code ec;
    const fs::path wal = file.string() + "-wal";
    return fs::is_regular_file(wal, ec) && fs::file_size(wal, ec) > 0 && !ec;
}

// Opens a healthy file that cannot be written here for reading only. Where SQLite cannot make the
// shared-memory file it needs beside a WAL database (a read-only folder, a directory in the way),
// and no journal holds data, the file is read as unchanging (SQLite's "immutable"), which needs
// nothing beside it. Answers the connection with state Ours, or the reason it cannot be read.
OpenedFile OpenReadOnly(const fs::path& file) {
    OpenedFile out;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        if (std::strstr(query, "immutable") && HasWalContent(file)) break;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((FileUri(file) + query).c_str(), &db, flags, nullptr) != SQLITE_OK) {
            out.reason = std::string("cannot be read: ") + (db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close_v2(db);
            continue;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kOpenBusyTimeoutMs);
        const SettingsSchema::Inspection found = SettingsSchema::Inspect(db);
        if (found.state == SettingsSchema::State::Ours) {
            out.db = db;
            out.state = found.state;
            out.reason.clear();
            return out;
        }
        sqlite3_close_v2(db);
        out.state = found.state;
        out.reason = found.state == SettingsSchema::State::Empty ? "holds no settings" : found.reason;
        if (found.state != SettingsSchema::State::Inaccessible) break;
    }
    if (out.state == SettingsSchema::State::Ours) out.state = SettingsSchema::State::Unusable;
    return out;
}

// Values read back must hold the type they were stored with; anything else reads as absent.
bool InIntRange(std::int64_t v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

fs::path SettingsStore::DefaultDirectory() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return fs::path(xdg) / "blockwild";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw && pw->pw_dir ? pw->pw_dir : ".";
    }
    return fs::path(home) / ".local" / "share" / "blockwild";
}

std::unique_ptr<SettingsStore> SettingsStore::Open(const fs::path& directory) {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    const fs::path file = directory / kFileName;
    std::string error;

    std::error_code ec;
    fs::create_directories(directory, ec);
    if (ec) {
        store->recovery_reason_ = "cannot create " + directory.string() + ": " + ec.message();
        Debug::LogWarning("settings: " + store->recovery_reason_ + kMemoryOnly);
        store->UseMemory();
        return store;
    }

    OpenedFile opened = OpenFile(file);
    if (opened.db) {
        if (store->Attach(opened.db, error)) {
            store->file_ = file;
            return store;
        }
        opened.state = SettingsSchema::State::Unusable;
        opened.reason = "cannot be used: " + error;
    }

    if (opened.state == SettingsSchema::State::Inaccessible) {
        // Healthy as far as anyone can tell, but not writable here: it is read as it is, the
        // game's changes live in memory, and nothing on disk is moved or touched.
        const std::string why = file.string() + " " + opened.reason;
        OpenedFile reading = OpenReadOnly(file);
        if (reading.db && store->Attach(reading.db, error)) {
            store->file_ = file;
            store->read_only_reason_ = why;
            Debug::LogWarning("settings: " + why + "; the saved game is loaded as it is, but nothing will be saved");
            return store;
        }
        store->recovery_reason_ = why + "; it " + (reading.db ? "cannot be used: " + error : reading.reason);
        Debug::LogWarning("settings: " + store->recovery_reason_ + kMemoryOnly);
        store->UseMemory();
        return store;
    }

    store->recovery_reason_ = file.string() + " " + opened.reason;
    const bool exists = fs::exists(fs::symlink_status(file, ec));
    if (opened.state == SettingsSchema::State::Busy || !exists) {
        // A locked file belongs to a running program, and a missing one has nothing to save.
        Debug::LogWarning("settings: " + store->recovery_reason_ + kMemoryOnly);
        store->UseMemory();
        return store;
    }

    const fs::path aside = FileQuarantine::MoveAside(file, std::time(nullptr), error);
    if (aside.empty()) {
        Debug::LogWarning("settings: " + store->recovery_reason_ + "; " + error + kMemoryOnly);
        store->UseMemory();
        return store;
    }
    store->moved_aside_to_ = aside;

    OpenedFile fresh = OpenFile(file);
    if (fresh.db && store->Attach(fresh.db, error)) {
        store->file_ = file;
        Debug::LogWarning("settings: " + store->recovery_reason_ + "; moved it aside to " + aside.string() +
                      " and started with empty settings");
        return store;
    }
    Debug::LogWarning("settings: " + store->recovery_reason_ + "; moved it aside to " + aside.string() +
                      ", but a new file " + (fresh.db ? error : fresh.reason) + kMemoryOnly);
    store->UseMemory();
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory() {
    std::unique_ptr<SettingsStore> store(new SettingsStore());
    store->UseMemory();
    return store;
}

void SettingsStore::UseMemory() {
    // Only an allocation failure makes this fail; the store then answers defaults and keeps nothing.
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK ||
        !SettingsSchema::Create(db).empty()) {
        sqlite3_close_v2(db);
        return;
    }
    Attach(db, error);  // closes `db` itself when it fails
}

bool SettingsStore::Attach(sqlite3* db, std::string& error) {
    auto prepare = [&](std::unique_ptr<SqliteStatement>& slot, const char* sql) {
        slot = std::make_unique<SqliteStatement>(db, sql);
        if (!slot->ok() && error.empty()) error = slot->prepareError();
        return slot->ok();
    };
    bool ok = prepare(select_, "SELECT type, value FROM settings WHERE key = ?1");
    ok = prepare(exists_, "SELECT 1 FROM settings WHERE key = ?1") && ok;
    ok = prepare(upsert_,
                 "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3)"
                 " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value") && ok;
    ok = prepare(delete_, "DELETE FROM settings WHERE key = ?1") && ok;
    ok = prepare(delete_all_, "DELETE FROM settings") && ok;
    ok = prepare(begin_, "BEGIN IMMEDIATE") && ok;
    ok = prepare(commit_, "COMMIT") && ok;
    ok = prepare(rollback_, "ROLLBACK") && ok;
    if (!ok) {
        select_.reset(), exists_.reset(), upsert_.reset(), delete_.reset();
        delete_all_.reset(), begin_.reset(), commit_.reset(), rollback_.reset();
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return true;
}

SettingsStore::~SettingsStore() {
    CommitWaiting();
    select_.reset(), exists_.reset(), upsert_.reset(), delete_.reset();
    delete_all_.reset(), begin_.reset(), commit_.reset(), rollback_.reset();
    sqlite3_close_v2(db_);
}

const SettingsStore::Value* SettingsStore::Lookup(const std::string& key) const {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second ? &*it->second : nullptr;
    if (delete_all_pending_ || !db_) return nullptr;
    auto it = committed_.find(key);
    if (it == committed_.end()) it = committed_.emplace(key, ReadFromDatabase(key)).first;
    return it->second ? &*it->second : nullptr;
}

std::optional<SettingsStore::Value> SettingsStore::ReadFromDatabase(const std::string& key) const {
    std::optional<Value> found;
    select_->BindText(1, key);
    if (select_->Step() == SQLITE_ROW) {
        const std::int64_t type = select_->ColumnInt(0);
        const int storage = select_->ColumnType(1);
        if (type == static_cast<int>(SettingsSchema::Type::Int) && storage == SQLITE_INTEGER) {
            const std::int64_t v = select_->ColumnInt(1);
            if (InIntRange(v)) found.emplace(std::in_place_index<0>, static_cast<int>(v));
        } else if (type == static_cast<int>(SettingsSchema::Type::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            found.emplace(std::in_place_index<1>, static_cast<float>(select_->ColumnDouble(1)));
        } else if (type == static_cast<int>(SettingsSchema::Type::Float) && storage == SQLITE_NULL) {
            found.emplace(std::in_place_index<1>, std::numeric_limits<float>::quiet_NaN());
        } else if (type == static_cast<int>(SettingsSchema::Type::String) &&
                   (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
            found.emplace(std::in_place_index<2>, select_->ColumnBytes(1));
        }
    }
    select_->Reset();
    return found;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    const Value* v = Lookup(key);
    return v && v->index() == 0 ? std::get<0>(*v) : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    const Value* v = Lookup(key);
    return v && v->index() == 1 ? std::get<1>(*v) : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* v = Lookup(key);
    return v && v->index() == 2 ? std::get<2>(*v) : defaultValue;
}

// A row the store cannot read (a type it does not know) still counts as present.
bool SettingsStore::HasKey(const std::string& key) const {
    if (Lookup(key)) return true;
    if (pending_.count(key) || delete_all_pending_ || !db_) return false;
    exists_->BindText(1, key);
    const bool found = exists_->Step() == SQLITE_ROW;
    exists_->Reset();
    return found;
}

void SettingsStore::SetInt(const std::string& key, int value) { pending_[key].emplace(std::in_place_index<0>, value); }

void SettingsStore::SetFloat(const std::string& key, float value) {
    pending_[key].emplace(std::in_place_index<1>, value);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    pending_[key].emplace(std::in_place_index<2>, value);
}

void SettingsStore::DeleteKey(const std::string& key) { pending_[key].reset(); }

void SettingsStore::DeleteAll() {
    pending_.clear();
    delete_all_pending_ = true;
}

bool SettingsStore::Commit() {
    if (!hasPendingWrites() || !db_) return true;
    if (isReadOnly()) {
        // Told once when the file was opened; the changes stay readable in memory.
        commit_error_ = "the save cannot be written: " + read_only_reason_;
        return false;
    }
    const std::string error = WritePending();
    if (error.empty()) {
        if (delete_all_pending_) committed_.clear();
        for (auto& [key, value] : pending_) committed_[key] = std::move(value);
        pending_.clear();
        delete_all_pending_ = false;
        if (warned_) Debug::Log("settings: saving works again");
        warned_ = false;
        busy_warned_ = false;
        busy_since_.reset();
        commit_error_.clear();
        return true;
    }
    const std::string where = file_.empty() ? std::string("to memory") : file_.string();
    const int primary = last_failure_code_ & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        // Another program holds the write lock: this frame goes on, its changes join the next
        // commit. Only a lock that lasts is reported, once.
        const auto now = std::chrono::steady_clock::now();
        if (!busy_since_) busy_since_ = now;
        const double held = std::chrono::duration<double>(now - *busy_since_).count();
        if (held >= kBusyWarningSeconds && !busy_warned_) {
            Debug::LogWarning("settings: cannot save " + where + " for " + std::to_string(static_cast<int>(held)) +
                              " s (" + error + "); the changes are kept and saved once it is free");
            busy_warned_ = true;
            warned_ = true;
        }
        commit_error_ = error;
        return false;
    }
    busy_since_.reset();
    // Logged once per kind of failure, not once per frame.
    if (error != commit_error_) {
        Debug::LogWarning("settings: cannot save " + where + " (" + error +
                          "); the changes are kept and saved with the next frame");
        warned_ = true;
    }
    commit_error_ = error;
    return false;
}

bool SettingsStore::CommitWaiting() {
    if (!db_) return true;
    sqlite3_busy_timeout(db_, kFinalBusyTimeoutMs);
    const bool ok = Commit();
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return ok;
}

// One transaction: the pending DeleteAll, then every key of the overlay. Answers the failure,
// empty when the transaction was committed. On failure the transaction is rolled back whole.
std::string SettingsStore::WritePending() {
    auto failed = [&](SqliteStatement& st) {
        std::string error = sqlite3_errmsg(db_);
        last_failure_code_ = sqlite3_extended_errcode(db_);
        st.Reset();
        if (!sqlite3_get_autocommit(db_)) {
            rollback_->Step();
            rollback_->Reset();
        }
        return error;
    };
    auto run = [&](SqliteStatement& st) {
        const int rc = st.Step();
        return rc == SQLITE_DONE || rc == SQLITE_ROW;
    };

    if (!run(*begin_)) return failed(*begin_);
    begin_->Reset();
    if (delete_all_pending_) {
        if (!run(*delete_all_)) return failed(*delete_all_);
        delete_all_->Reset();
    }
    for (const auto& [key, value] : pending_) {
        SqliteStatement& st = value ? *upsert_ : *delete_;
        st.BindText(1, key);
        if (value) {
            st.BindInt(2, static_cast<std::int64_t>(value->index()));
            if (value->index() == 0) {
                st.BindInt(3, std::get<0>(*value));
            } else if (value->index() == 1) {
                // A NaN binds as NULL in SQLite; Lookup reads a NULL float back as NaN.
                st.BindDouble(3, static_cast<double>(std::get<1>(*value)));
            } else {
                st.BindText(3, std::get<2>(*value));
            }
        }
        if (!run(st)) return failed(st);
        st.Reset();
    }
    if (!run(*commit_)) return failed(*commit_);
    commit_->Reset();
    return {};
}
