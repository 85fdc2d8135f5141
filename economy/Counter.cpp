// Counter.cpp -- loading with the range check, saturating changes.
#include "economy/Counter.h"

#include <algorithm>
#include <cstdint>

#include "creatures/UnreadableSave.h"
#include "platform/store/Settings.h"

bool Counter::Load() {
    if (!Settings::HasKey(spec_.key)) {
        value_ = spec_.initial;
        if (spec_.storeInitial) Store();
        return false;
    }
    // A row that is present but does not read as an int (another type, or a number beyond the
    // int range) answers each default given: two different defaults tell it apart.
    const int a = Settings::GetInt(spec_.key, 0);
    const int b = Settings::GetInt(spec_.key, 1);
    if (a != b) {
        UnreadableSave::Keep(spec_.key, "not an int", "the counter cannot be read as a whole number");
        value_ = spec_.initial;
        Store();
        return true;
    }
    value_ = std::clamp(a, spec_.min, spec_.max);
    if (value_ != a) {
        UnreadableSave::Keep(spec_.key, std::to_string(a),
                             "the count lies outside " + std::to_string(spec_.min) + ".." + std::to_string(spec_.max));
        Store();
    }
    return true;
}

int Counter::Add(int n) {
    const int before = value_;
    value_ = SaturatingAdd(value_, n, spec_.min, spec_.max);
    Store();
    return value_ - before;
}

void Counter::Set(int v) {
    value_ = std::clamp(v, spec_.min, spec_.max);
    Store();
}

void Counter::Store() const { Settings::SetInt(spec_.key, value_); }

int Counter::SaturatingAdd(int a, int b, int lo, int hi) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, lo, hi));
}
