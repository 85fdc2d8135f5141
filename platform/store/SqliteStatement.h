// SqliteStatement.h -- one prepared SQLite statement, prepared once and reused.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// Parameters are numbered from 1, columns from 0, as in SQLite. Every use ends with Reset(), which
// also clears the bindings, so that a reused statement never carries a value over.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    const std::string& prepareError() const { return prepare_error_; }

    void BindText(int index, std::string_view text);
    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    // The column's bytes exactly as stored (embedded NULs included).
    std::string ColumnBytes(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    std::string prepare_error_;
};
