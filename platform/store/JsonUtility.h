// JsonUtility.h -- records to their stored JSON texts and back.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/store/JsonCodec.h"
#include "platform/store/JsonReadResult.h"
#include "platform/store/JsonRecord.h"
#include "platform/store/JsonValue.h"

class JsonUtility {
public:
    // Deeper nesting of arrays and objects than this is refused before any tree is built.
    static constexpr int kMaxDepth = 64;

    // Fields by name in declaration order, no white space, floats in their shortest round-trip
    // form with ".0" on whole numbers. Bytes of a string field that are not UTF-8 are written as
    // U+FFFD, so the text is always valid JSON.
    template <JsonRecordType T> static std::string ToJson(const T& record) { return Dump(JsonCodec::Write(record)); }

    // Reads `text` into a default-made T and, on success, moves it into `record`: fields the text
    // does not have keep T's defaults, members T does not have are ignored. On failure `record`
    // is left as it was and the result says why. Never throws.
    template <JsonRecordType T> static JsonReadResult FromJson(const std::string& text, T& record) {
        try {
            JsonValue tree;
            JsonReadResult result = Parse(text, tree);
            if (!result) return result;
            if (!tree.is_object()) return JsonReadResult::Failure("expected an object, found " + JsonCodec::Kind(tree));
            T parsed{};
            std::string path, error;
            if (!JsonCodec::Read(tree, parsed, path, error)) return JsonReadResult::Failure(error);
            record = std::move(parsed);
            return result;
        } catch (const std::exception& e) {
            return JsonReadResult::Failure(std::string("cannot read the text: ") + e.what());
        }
    }

    // The hardened reading of a stored text: empty text, nesting deeper than kMaxDepth, numbers
    // that are not finite floats (1e400, NaN, Infinity), bytes that are not UTF-8, truncated or
    // otherwise malformed text are each refused with a one-line message. Never throws.
    static JsonReadResult Parse(const std::string& text, JsonValue& tree);
    // Compact text of `tree`, as ToJson writes it.
    static std::string Dump(const JsonValue& tree);
};
