// Report.h -- the JSON summary a run writes at exit (--report FILE).
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

// Writes `text` to `path` atomically (temporary file, then rename); false with a message on failure.
bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error);

// Keys keep their insertion order in the file; values are numbers, flags, texts, number lists,
// text lists or counts by name (an object).
class Report {
public:
    using Value = std::variant<double, long long, bool, std::string, std::vector<double>, std::vector<std::string>,
                               std::map<std::string, long long>>;

    void Set(const std::string& key, Value v);
    std::string ToJson() const;
    // Writes atomically (temporary file, then rename); false with a message on failure.
    bool WriteFile(const std::string& path, std::string& error) const;

private:
    std::vector<std::pair<std::string, Value>> entries_;
};
