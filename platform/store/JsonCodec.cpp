// JsonCodec.cpp -- the scalar conversions and their error texts.
#include "platform/store/JsonCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The path is empty when the value is the root of the text, so the message still has a subject.
std::string Where(const std::string& path) { return path.empty() ? "the text" : path; }

const char* KindOf(const JsonValue& json) {
    if (json.is_number()) return "a number";
    if (json.is_string()) return "a string";
    if (json.is_boolean()) return "true or false";
    if (json.is_array()) return "an array";
    if (json.is_object()) return "an object";
    return "null";
}

}  // namespace

std::string JsonCodec::Kind(const JsonValue& json) { return KindOf(json); }

// Always answers false, so that a reader can set the error and fail in one return statement.
bool JsonCodec::Mismatch(const JsonValue& json, const char* expected, const std::string& path, std::string& error) {
    error = Where(path) + ": expected " + expected + ", found " + KindOf(json);
    return false;
}

// Writes `out` only after every check has passed, so a refused value leaves the field unchanged.
bool JsonCodec::ReadInt(const JsonValue& json, int& out, const std::string& path, std::string& error) {
    // Numbers stored as floats are refused even when whole: 3.0 fails here. The message shows the
    // value, since Mismatch would only say that it found "a number".
    if (json.is_number_float()) {
        error = Where(path) + ": expected a whole number, found " + json.dump();
        return false;
    }
    if (!json.is_number_integer()) return Mismatch(json, "a whole number", path, error);
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    // Unsigned values are compared as unsigned: 18446744073709551615 cast to int64 would become -1
    // and seem to fit. Signed ones need both bounds.
    const bool fits = json.is_number_unsigned() ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)
                                                : json.get<std::int64_t>() >= lo && json.get<std::int64_t>() <= hi;
    if (!fits) {
        error = Where(path) + ": " + json.dump() + " does not fit a 32-bit integer";
        return false;
    }
    out = static_cast<int>(json.get<std::int64_t>());
    return true;
}

// Whole numbers are accepted too, but above 2^24 they may round: 16777217 reads as 16777216.
bool JsonCodec::ReadFloat(const JsonValue& json, float& out, const std::string& path, std::string& error) {
    if (!json.is_number()) return Mismatch(json, "a number", path, error);
    float value;
    if (json.is_number_float())
        value = json.get<float>();
    else if (json.is_number_unsigned())
        value = static_cast<float>(json.get<std::uint64_t>());
    else
        value = static_cast<float>(json.get<std::int64_t>());
    // Only the float branch can fail this, as every 64-bit integer is within float range.
    if (!std::isfinite(value)) {
        error = Where(path) + ": not a finite number";
        return false;
    }
    out = value;
    return true;
}
