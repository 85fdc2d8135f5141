// BlocksText.cpp -- the edit list's text, one append per field.
#include "player/BlocksText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/detail/conversions/to_chars.hpp>

#include "platform/store/JsonUtility.h"
#include "platform/store/JsonValue.h"

namespace {

// The serializer's float form: the shortest text that reads back as the same float, ".0" on
// whole numbers, and null for what JSON cannot hold.
void AppendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buffer[64];
    // Cells are whole numbers: below 10^6 the serializer writes them as digits and ".0" (its
    // exponent form starts at seven digits), which an integer conversion gives far faster.
    // (Negative zero keeps its sign there, and takes the serializer's path.)
    if (std::abs(v) < 1.0e6f && v == std::trunc(v) && !(v == 0.0f && std::signbit(v))) {
        char* end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(v)).ptr;
        out.append(buffer, end);
        out += ".0";
        return;
    }
    char* end = nlohmann::detail::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, end);
}

void AppendVector(std::string& out, const Vector3& v) {
    out += "{\"x\":";
    AppendFloat(out, v.x);
    out += ",\"y\":";
    AppendFloat(out, v.y);
    out += ",\"z\":";
    AppendFloat(out, v.z);
    out += '}';
}

// The escaped text of each name written so far.
using NameTexts = std::vector<std::pair<std::string, std::string>>;

// A name written as the serializer writes it. A list holds few distinct names (the block
// types), each escaped once and kept in `written`.
void AppendName(std::string& out, const std::string& name, NameTexts& written) {
    for (const auto& [known, text] : written) {
        if (known == name) {
            out += text;
            return;
        }
    }
    // At most kMaxCached names are kept: a list of made-up names costs one escape per entry.
    constexpr size_t kMaxCached = 64;
    std::string text = JsonUtility::Dump(JsonValue(name));
    out += text;
    if (written.size() < kMaxCached) written.emplace_back(name, std::move(text));
}

// Entries [from, to) of the lists, each after a comma but the list's first.
void AppendEntries(std::string& out, size_t from, size_t to, const std::vector<std::string>& names,
                   const std::vector<Vector3>& cells, const std::vector<bool>& placed,
                   const std::vector<int32_t>& directions, NameTexts& written) {
    for (size_t k = from; k < to; ++k) {
        if (k > 0) out += ',';
        out += "{\"name_block\":";
        AppendName(out, names[k], written);
        out += ",\"block_pos\":";
        AppendVector(out, cells[k]);
        out += placed[k] ? ",\"set_destroy\":true,\"direction\":" : ",\"set_destroy\":false,\"direction\":";
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits, directions[k]).ptr;
        out.append(digits, end);
        out += '}';
    }
}

void AppendHead(std::string& out, const Vector3& player_pos) {
    out += "{\"player_pos\":";
    AppendVector(out, player_pos);
    out += ",\"ob\":[";
}

}  // namespace

void BlocksText::Write(std::string& out, const Vector3& player_pos, const std::vector<std::string>& names,
                       const std::vector<Vector3>& cells, const std::vector<bool>& placed,
                       const std::vector<int32_t>& directions) {
    BlocksText().WriteGrown(out, player_pos, names, cells, placed, directions);
}

void BlocksText::WriteGrown(std::string& out, const Vector3& player_pos, const std::vector<std::string>& names,
                            const std::vector<Vector3>& cells, const std::vector<bool>& placed,
                            const std::vector<int32_t>& directions) {
    Extend(names, cells, placed, directions);
    out.clear();
    out.reserve(64 + entries_.size());
    AppendHead(out, player_pos);
    out += entries_;
    out += "]}";
}

void BlocksText::Extend(const std::vector<std::string>& names, const std::vector<Vector3>& cells,
                        const std::vector<bool>& placed, const std::vector<int32_t>& directions) {
    if (names.size() < entries_count_) Clear();
    // About 100 bytes per edit; grown by doubling, so that saves of a few new edits each do not
    // move the whole text every time.
    const size_t need = entries_.size() + (names.size() - entries_count_) * 112;
    if (need > entries_.capacity()) entries_.reserve(std::max(need, 2 * entries_.capacity()));
    AppendEntries(entries_, entries_count_, names.size(), names, cells, placed, directions, names_);
    entries_count_ = names.size();
}

void BlocksText::Clear() {
    entries_.clear();
    entries_.shrink_to_fit();
    entries_count_ = 0;
}
