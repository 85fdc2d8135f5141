// JsonCodec.h -- record fields to JSON values and back.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/store/JsonRecord.h"
#include "platform/store/JsonValue.h"

template <class T> struct IsJsonVector : std::false_type {};
template <class T, class A> struct IsJsonVector<std::vector<T, A>> : std::true_type {};

// Field types: int, float, bool, std::string, records (JSON_RECORD) and std::vectors of these.
class JsonCodec {
public:
    // Non-finite floats become null (JSON has no text for them); see Read.
    template <class T> static JsonValue Write(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                      std::is_same_v<T, std::string>) {
            return JsonValue(value);
        } else if constexpr (IsJsonVector<T>::value) {
            JsonValue array = JsonValue::array();
            // The cast reads a std::vector<bool> element (a proxy) as the bool it stands for.
            for (const auto& element : value)
                array.push_back(Write(static_cast<const typename T::value_type&>(element)));
            return array;
        } else if constexpr (JsonRecordType<T>) {
            JsonValue object = JsonValue::object();
            VisitJsonFields(value, [&](const char* name, const auto& field) { object[name] = Write(field); });
            return object;
        } else {
            static_assert(sizeof(T) == 0, "JSON records hold int, float, bool, std::string, records and vectors");
        }
    }

    // Reads `json` into `out`; `path` names where `json` sits ("ob[1].block_pos.x") and is left
    // as it came in on success. A record's absent fields keep their values, unknown members are
    // ignored, and a null leaves `out` as it is (so a float written as null reads as its
    // default). A vector is replaced whole. On a value of the wrong kind, or an int beyond 32
    // bits, answers false with `error` naming the path.
    template <class T> static bool Read(const JsonValue& json, T& out, std::string& path, std::string& error) {
        if (json.is_null()) return true;
        if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return Mismatch(json, "true or false", path, error);
            out = json.template get<bool>();
            return true;
        } else if constexpr (std::is_same_v<T, int>) {
            return ReadInt(json, out, path, error);
        } else if constexpr (std::is_same_v<T, float>) {
            return ReadFloat(json, out, path, error);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return Mismatch(json, "a string", path, error);
            out = json.template get_ref<const std::string&>();
            return true;
        } else if constexpr (IsJsonVector<T>::value) {
            if (!json.is_array()) return Mismatch(json, "an array", path, error);
            T result;
            result.reserve(json.size());
            const std::size_t length = path.size();
            std::size_t index = 0;
            for (const JsonValue& item : json) {
                path += "[" + std::to_string(index++) + "]";
                typename T::value_type element{};
                if (!Read(item, element, path, error)) return false;
                path.resize(length);
                result.push_back(std::move(element));
            }
            out = std::move(result);
            return true;
        } else if constexpr (JsonRecordType<T>) {
            if (!json.is_object()) return Mismatch(json, "an object", path, error);
            bool ok = true;
            VisitJsonFields(out, [&](const char* name, auto& field) {
                if (!ok) return;
                const auto it = json.find(name);
                if (it == json.end()) return;
                const std::size_t length = path.size();
                if (!path.empty()) path += '.';
                path += name;
                ok = Read(*it, field, path, error);
                if (ok) path.resize(length);
            });
            return ok;
        } else {
            static_assert(sizeof(T) == 0, "JSON records hold int, float, bool, std::string, records and vectors");
        }
    }

    // "a number", "a string", "true or false", "an array", "an object" or "null".
    static std::string Kind(const JsonValue& json);

private:
    static bool Mismatch(const JsonValue& json, const char* expected, const std::string& path, std::string& error);
    static bool ReadInt(const JsonValue& json, int& out, const std::string& path, std::string& error);
    static bool ReadFloat(const JsonValue& json, float& out, const std::string& path, std::string& error);
};
