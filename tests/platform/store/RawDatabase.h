// RawDatabase.h -- a second, plain SQLite connection to a settings file: what is really on disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

class RawDatabase {
public:
    // Opens an existing file (never creates one).
    explicit RawDatabase(const std::filesystem::path& file);
    ~RawDatabase();
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    bool ok() const { return db_ != nullptr; }
    // The committed value of `key` as text (SQLite's conversion), or nullopt when absent.
    std::optional<std::string> Value(const std::string& key);
    std::optional<std::int64_t> Type(const std::string& key);
    std::int64_t Count(const std::string& whereClause = "1");
    // The first column of the first row of constant SQL, as text.
    std::optional<std::string> QueryText(const std::string& sql);
    // Runs constant SQL; answers SQLite's result code.
    int Exec(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};
