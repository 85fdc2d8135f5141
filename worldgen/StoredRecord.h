// StoredRecord.h -- reads a JSON record from a settings key; a text that cannot be read is set aside.
#pragma once

#include <string>

#include "platform/store/JsonCodec.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/JsonValue.h"

// Our rule for the world's stored texts ("Blocks", "Trees"): an empty key means no record; a
// text that does not parse, or parses without the record's shape, is never crashed on and never
// lost: UnreadableSave keeps it under a backup key the game never writes, logs one line and
// raises the on-screen notice, and the caller goes on as if the key were empty.
class StoredRecord {
public:
    // True when `key` held a text that was read into `record`; `tree` then holds the parsed
    // text, for checks the record cannot express (a float written as null reads as 0 in the
    // record). False for an empty key or an unreadable text; `record` is then left as it was.
    template <JsonRecordType T> static bool Read(const std::string& key, T& record, JsonValue& tree) {
        const std::string text = ReadText(key);
        if (text.empty()) return false;
        const JsonReadResult parsed = JsonUtility::Parse(text, tree);
        if (!parsed) return SetAside(key, text, parsed.error);
        if (!tree.is_object()) return SetAside(key, text, "expected an object, found " + JsonCodec::Kind(tree));
        T fresh{};
        std::string path, error;
        if (!JsonCodec::Read(tree, fresh, path, error)) return SetAside(key, text, error);
        record = std::move(fresh);
        return true;
    }

    // True when `object` is an object whose members `x`, `y` (and `z` when `withZ`) are all
    // numbers that a cell coordinate can be truncated from (finite and inside the int range).
    // A non-finite float is stored as null, so a null coordinate (or an absent one) fails.
    static bool IsUsablePosition(const JsonValue& object, bool withZ);
    // The member `name` of `object`, or a null value when `object` is no object or lacks it.
    static const JsonValue& Member(const JsonValue& object, const char* name);
    // The element `index` of `array`, or a null value.
    static const JsonValue& Element(const JsonValue& array, size_t index);

private:
    static std::string ReadText(const std::string& key);
    // Hands the text to UnreadableSave and answers false.
    static bool SetAside(const std::string& key, const std::string& text, const std::string& reason);
};
