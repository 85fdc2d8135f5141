// SettingsSchema.h -- the settings database's layout: one table, key -> (type, value).
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;

// Table `settings(key TEXT PRIMARY KEY, type INTEGER, value)`: `type` is 0 for an int (value
// INTEGER), 1 for a float (value REAL; NULL stands for NaN, which SQLite cannot store as REAL),
// 2 for a string (value TEXT, bytes as given). A key holds one value of one type; writing it with
// another type replaces both. The file carries our application id and layout version in its
// header, so that a database of another program is recognised and never written into.
class SettingsSchema {
public:
    enum class Type : int { Int = 0, Float = 1, String = 2 };

    static constexpr std::int32_t kApplicationId = 0x426C5764;  // "BlWd"
    static constexpr int kVersion = 1;

    enum class State {
        Ours,      // our layout, intact
        Empty,     // no tables, no header marks: a new file, safe to lay out
        Unusable,  // not a database, damaged, or another layout: must not be written into
        Busy,      // another process holds the file locked: not ours to judge or move
        // The file, or the journal beside it, cannot be opened or written here (permissions, a
        // read-only folder, a directory where the journal goes): nothing says it is damaged,
        // so it is never moved; it may still be read.
        Inaccessible,
    };
    struct Inspection {
        State state = State::Unusable;
        std::string reason;  // empty for Ours and Empty
    };

    // Reads only: integrity check, header marks and the table's columns.
    // A step that fails for want of access (see IsAccessProblem) answers Inaccessible.
    static Inspection Inspect(sqlite3* db);
    // SQLite result codes that say the file or its journal could not be opened, created or
    // written where it lies, not that its content is bad.
    static bool IsAccessProblem(int rc);
    // Lays out an empty database in one transaction; answers an error text, empty on success.
    static std::string Create(sqlite3* db);
};
