// RawDatabase.cpp -- the checking connection.
#include "tests/platform/store/RawDatabase.h"

#include <sqlite3.h>

namespace {

// Reads and runs SQL on a settings file straight through SQLite's C interface. The constructor
// opens one connection, the query methods each prepare a statement on it, step it once and
// finalize it, and the destructor closes the connection. A query that cannot be prepared or gives
// no row answers nullopt, or -1 from Count.
std::string ColumnText(sqlite3_stmt* st) {
    const unsigned char* text = sqlite3_column_text(st, 0);
    // The call above has already converted the value to UTF-8, so this is the length of that form.
    // Passing it keeps bytes after an embedded NUL.
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(st, 0)) : std::string();
}

}  // namespace

RawDatabase::RawDatabase(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        // Clearing it afterwards makes ok() false and keeps the destructor from closing it twice.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

RawDatabase::~RawDatabase() { sqlite3_close_v2(db_); }

std::optional<std::string> RawDatabase::Value(const std::string& key) {
    sqlite3_stmt* st = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK) return out;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // A row whose value is NULL gives an empty string here; nullopt is left for a missing row or a
    // failed prepare.
    if (sqlite3_step(st) == SQLITE_ROW) out = ColumnText(st);
    sqlite3_finalize(st);
    return out;
}

std::optional<std::int64_t> RawDatabase::Type(const std::string& key) {
    sqlite3_stmt* st = nullptr;
    std::optional<std::int64_t> out;
    if (sqlite3_prepare_v2(db_, "SELECT type FROM settings WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK) return out;
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return out;
}

std::int64_t RawDatabase::Count(const std::string& whereClause) {
    sqlite3_stmt* st = nullptr;
    const std::string sql = "SELECT count(*) FROM settings WHERE " + whereClause;
    std::int64_t n = -1;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return n;
    if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

std::optional<std::string> RawDatabase::QueryText(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    std::optional<std::string> out;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) return out;
    if (sqlite3_step(st) == SQLITE_ROW) out = ColumnText(st);
    sqlite3_finalize(st);
    return out;
}

int RawDatabase::Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
