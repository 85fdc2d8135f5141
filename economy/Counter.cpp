// Counter.cpp -- loading with the range check, saturating changes.
#include "economy/Counter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "creatures/UnreadableSave.h"
#include "platform/store/Settings.h"

namespace {

// The value a counter's row holds when it is not an int, as text to keep aside: a text as it is,
// a float in its shortest round-trip form. A read of another type answers the default given, so
// two different defaults tell the row's type.
std::string StoredText(const std::string& key) {
    const std::string s = Settings::GetString(key, "\x01");
    if (s == Settings::GetString(key, "\x02")) return s;
    const float f = Settings::GetFloat(key, 0.0f);
    const float g = Settings::GetFloat(key, 1.0f);
    if (f == g || (std::isnan(f) && std::isnan(g))) {
        char buf[32];
        const auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
        return std::string(buf, end);
    }
    // Neither (an integer beyond 32 bits in an edited database): at least say so.
    return "not an int";
}

}  // namespace

bool Counter::Load() {
    if (!Settings::HasKey(def_.key)) {
        value_ = def_.initial;
        if (def_.storeInitial) Store();
        return false;
    }
    // A row that is present but does not read as an int (another type, or a number beyond the
    // int range) answers each default given: two different defaults tell it apart.
    const int a = Settings::GetInt(def_.key, 0);
    const int b = Settings::GetInt(def_.key, 1);
    if (a != b) {
        UnreadableSave::Keep(def_.key, StoredText(def_.key), "the counter cannot be read as a whole number");
        value_ = def_.initial;
        Store();
        return true;
    }
    value_ = std::clamp(a, def_.min, def_.max);
    if (value_ != a) {
        UnreadableSave::Keep(def_.key, std::to_string(a),
                             "the count lies outside " + std::to_string(def_.min) + ".." + std::to_string(def_.max));
        Store();
    }
    return true;
}

int Counter::Add(int n) {
    const int before = value_;
    value_ = SaturatingAdd(value_, n, def_.min, def_.max);
    Store();
    return value_ - before;
}

void Counter::Set(int v) {
    value_ = std::clamp(v, def_.min, def_.max);
    Store();
}

void Counter::Store() const { Settings::SetInt(def_.key, value_); }

int Counter::SaturatingAdd(int a, int b, int lo, int hi) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, lo, hi));
}
