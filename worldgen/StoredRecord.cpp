// StoredRecord.cpp -- the stored text, its position checks and the hand-over of unreadable texts.
#include "worldgen/StoredRecord.h"

#include "creatures/UnreadableSave.h"
#include "platform/store/Settings.h"

namespace {

// One shared null that lives until the program ends, so Member and Element can return a reference
// even on a miss, and a lookup on a missing entry yields null again.
const JsonValue& NullValue() {
    static const JsonValue null_value;
    return null_value;
}

// A float that truncates to an int without overflow: finite and strictly inside (-2^31, 2^31).
bool IsCellCoordinate(const JsonValue& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // NaN fails both comparisons. 2147483647.5 passes and truncates to 2147483647, while
    // -2147483648.0 itself is refused.
    return d > -2147483648.0 && d < 2147483648.0;
}

}  // namespace

bool StoredRecord::IsUsablePosition(const JsonValue& object, bool withZ) {
    if (!object.is_object()) return false;
    return IsCellCoordinate(Member(object, "x")) && IsCellCoordinate(Member(object, "y")) &&
           (!withZ || IsCellCoordinate(Member(object, "z")));
}

// A found member is returned by reference into `object`, so the caller must keep that tree alive
// and unchanged while using it.
const JsonValue& StoredRecord::Member(const JsonValue& object, const char* name) {
    if (!object.is_object()) return NullValue();
    const auto it = object.find(name);
    return it == object.end() ? NullValue() : *it;
}

const JsonValue& StoredRecord::Element(const JsonValue& array, size_t index) {
    if (!array.is_array() || index >= array.size()) return NullValue();
    return array[index];
}

std::string StoredRecord::ReadText(const std::string& key) { return Settings::GetString(key); }

// Read returns this result directly from its three failure paths, each before `record` is
// assigned.
bool StoredRecord::SetAside(const std::string& key, const std::string& text, const std::string& reason) {
    UnreadableSave::Keep(key, text, reason);
    return false;
}
