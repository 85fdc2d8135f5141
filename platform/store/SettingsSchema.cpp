// SettingsSchema.cpp -- recognising and laying out the settings database.
#include "platform/store/SettingsSchema.h"

#include <sqlite3.h>

#include <functional>
#include <vector>

#include "platform/store/SqliteStatement.h"

namespace {

// Runs one constant statement (no parameters) and hands each row to `row`. Answers the SQLite
// result code of the last step (SQLITE_DONE when every row was read).
int Query(sqlite3* db, const char* sql, const std::function<void(SqliteStatement&)>& row) {
    SqliteStatement st(db, sql);
    // When the statement does not prepare, `row` is never called and the caller sees the
    // connection's error code instead of SQLITE_DONE.
    if (!st.ok()) return sqlite3_errcode(db);
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW) row(st);
    st.Reset();
    return rc;
}

// Answers 0 when no row came, so a caller must check `rc` for SQLITE_DONE before it trusts the
// value.
std::int64_t QueryInt(sqlite3* db, const char* sql, int& rc) {
    std::int64_t value = 0;
    rc = Query(db, sql, [&](SqliteStatement& st) { value = st.ColumnInt(0); });
    return value;
}

bool IsBusy(int rc) {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// The order matters: a lock or an access problem says nothing about the content, and
// SettingsStore::Open moves an existing Unusable file aside. Only codes left after those two tests
// may therefore count against the file itself.
SettingsSchema::Inspection Failure(sqlite3* db, int rc, const std::string& what) {
    if (IsBusy(rc)) return {SettingsSchema::State::Busy, "is locked by another process"};
    if (SettingsSchema::IsAccessProblem(rc))
        return {SettingsSchema::State::Inaccessible, std::string("cannot be used here: ") + sqlite3_errmsg(db)};
    if ((rc & 0xff) == SQLITE_NOTADB) return {SettingsSchema::State::Unusable, "is not a database"};
    return {SettingsSchema::State::Unusable, what + ": " + sqlite3_errmsg(db)};
}

}  // namespace

bool SettingsSchema::IsAccessProblem(int rc) {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
            return true;
        default:
            return false;
    }
}

SettingsSchema::Inspection SettingsSchema::Inspect(sqlite3* db) {
    std::vector<std::string> problems;
    // The argument 1 stops the check at the first problem; an intact database answers the single
    // row "ok".
    int rc = Query(db, "PRAGMA integrity_check(1)",
                   [&](SqliteStatement& st) { problems.push_back(st.ColumnBytes(0)); });
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot be read");
    if (problems.empty() || problems.front() != "ok")
        return {State::Unusable, "failed the integrity check (" + (problems.empty() ? "" : problems.front()) + ")"};

    const std::int64_t app_id = QueryInt(db, "PRAGMA application_id", rc);
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot be read");
    const std::int64_t version = QueryInt(db, "PRAGMA user_version", rc);
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot be read");
    const std::int64_t objects = QueryInt(db, "SELECT count(*) FROM sqlite_schema", rc);
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot be read");
    std::vector<std::string> columns;
    // Column 1 of table_info is the column's name. A missing table is no error here: it gives no
    // rows, so `columns` stays empty and fails the comparison below.
    rc = Query(db, "PRAGMA table_info(settings)", [&](SqliteStatement& st) { columns.push_back(st.ColumnBytes(1)); });
    if (rc != SQLITE_DONE) return Failure(db, rc, "cannot be read");

    // This comes before the id test because a new file has application id 0 and would be turned
    // away there. All three must be zero: a file without tables but with id 7 falls through and is
    // refused as another program's.
    if (objects == 0 && app_id == 0 && version == 0) return {State::Empty, {}};
    if (app_id != kApplicationId) return {State::Unusable, "has the wrong schema (not a settings database)"};
    if (version != kVersion)
        return {State::Unusable, "has the wrong schema (layout version " + std::to_string(version) + ")"};
    if (columns != std::vector<std::string>{"key", "type", "value"})
        return {State::Unusable, "has the wrong schema (settings table missing or changed)"};
    return {State::Ours, {}};
}

std::string SettingsSchema::Create(sqlite3* db) {
    // The two header marks are written inside the transaction with the table, so a failure part
    // way leaves neither a table without marks nor marks without a table.
    const std::string sql = "BEGIN IMMEDIATE;"
                            "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                            " WITHOUT ROWID;"
                            "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
                            "PRAGMA user_version=" + std::to_string(kVersion) + ";"
                            "COMMIT;";
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    // The text is copied before the message is freed and before ROLLBACK replaces the connection's
    // own error.
    std::string error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    // sqlite3_exec stops at the first failing statement, which can leave the transaction open. If
    // BEGIN itself failed there is nothing to roll back, and this call's own error is ignored.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}
