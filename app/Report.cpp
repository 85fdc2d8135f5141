// Report.cpp -- writing the run summary.
#include "app/Report.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

// Collects named values in a list, turns them into indented JSON and puts that text on disk. Set
// fills entries_, ToJson walks it in order, and WriteFile passes the result to
// WriteFileAtomically, which knows nothing of reports.
void Report::Set(const std::string& key, Value v) {
    for (auto& [k, old] : entries_)
        if (k == key) {
            // A repeated key keeps its first place in the file, and the new value may be of
            // another type.
            old = std::move(v);
            return;
        }
    entries_.emplace_back(key, std::move(v));
}

std::string Report::ToJson() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& entry : entries_) {
        // Named apart from the pair: clang 14 (the fuzz build) cannot capture a structured binding.
        const auto& k = entry.first;
        const auto& v = entry.second;
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                // JSON has no NaN or infinity, so such a double is written as null.
                if constexpr (std::is_same_v<T, double>)
                    j[k] = std::isfinite(x) ? nlohmann::ordered_json(x) : nlohmann::ordered_json(nullptr);
                else
                    j[k] = x;
            },
            v);
    }
    return j.dump(2) + "\n";
}

bool Report::WriteFile(const std::string& path, std::string& error) const { return WriteFileAtomically(path, ToJson(), error); }

bool WriteFileAtomically(const std::string& path, const std::string& text, std::string& error) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write the report to \"" + path + "\"";
            return false;
        }
        out << text;
        // Flushing brings out a buffered write error, such as a full disk, before the rename can
        // replace the old report.
        if (!out.flush()) {
            error = "cannot write the report to \"" + path + "\"";
            return false;
        }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        error = "cannot write the report to \"" + path + "\"";
        return false;
    }
    return true;
}
