// JsonRecord.h -- JSON_RECORD: names a record's fields, in declaration order, for the JSON serializer.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// Use at namespace scope, in the namespace of the record, after its definition:
//
//     struct ArrayTrees {
//         Vector3 coord_tree;
//         Vector2 cx_cz_pos;
//     };
//     JSON_RECORD(ArrayTrees, coord_tree, cx_cz_pos)
//
// The fields are written by these names in this order (list them in declaration order). A field
// may be an int, a float, a bool, a std::string, Vector2, Vector3, another record, or a
// std::vector of any of these (vectors of vectors too). At most 32 fields.
#define JSON_RECORD(Type, ...)                                                                       \
    template <class JsonVisit_>                                                                      \
    [[maybe_unused]] void VisitJsonFields(Type& record_, JsonVisit_&& visit_) {                      \
        JSON_RECORD_FOR_EACH_(JSON_RECORD_VISIT_, __VA_ARGS__)                                       \
    }                                                                                                \
    template <class JsonVisit_>                                                                      \
    [[maybe_unused]] void VisitJsonFields(const Type& record_, JsonVisit_&& visit_) {                \
        JSON_RECORD_FOR_EACH_(JSON_RECORD_VISIT_, __VA_ARGS__)                                       \
    }

// A type is a record when JSON_RECORD named its fields.
struct JsonFieldProbe {
    template <class Field> void operator()(const char*, Field&) const {}
};
template <class T>
concept JsonRecordType = requires(T& record) { VisitJsonFields(record, JsonFieldProbe{}); };

// Expands to m(field) for each field, in order.
#define JSON_RECORD_VISIT_(field) visit_(#field, record_.field);
#define JSON_RECORD_EXPAND_(x) x
#define JSON_RECORD_FE_1_(m, a) m(a)
#define JSON_RECORD_FE_2_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_1_(m, __VA_ARGS__))
#define JSON_RECORD_FE_3_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_2_(m, __VA_ARGS__))
#define JSON_RECORD_FE_4_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_3_(m, __VA_ARGS__))
#define JSON_RECORD_FE_5_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_4_(m, __VA_ARGS__))
#define JSON_RECORD_FE_6_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_5_(m, __VA_ARGS__))
#define JSON_RECORD_FE_7_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_6_(m, __VA_ARGS__))
#define JSON_RECORD_FE_8_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_7_(m, __VA_ARGS__))
#define JSON_RECORD_FE_9_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_8_(m, __VA_ARGS__))
#define JSON_RECORD_FE_10_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_9_(m, __VA_ARGS__))
#define JSON_RECORD_FE_11_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_10_(m, __VA_ARGS__))
#define JSON_RECORD_FE_12_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_11_(m, __VA_ARGS__))
#define JSON_RECORD_FE_13_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_12_(m, __VA_ARGS__))
#define JSON_RECORD_FE_14_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_13_(m, __VA_ARGS__))
#define JSON_RECORD_FE_15_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_14_(m, __VA_ARGS__))
#define JSON_RECORD_FE_16_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_15_(m, __VA_ARGS__))
#define JSON_RECORD_FE_17_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_16_(m, __VA_ARGS__))
#define JSON_RECORD_FE_18_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_17_(m, __VA_ARGS__))
#define JSON_RECORD_FE_19_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_18_(m, __VA_ARGS__))
#define JSON_RECORD_FE_20_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_19_(m, __VA_ARGS__))
#define JSON_RECORD_FE_21_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_20_(m, __VA_ARGS__))
#define JSON_RECORD_FE_22_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_21_(m, __VA_ARGS__))
#define JSON_RECORD_FE_23_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_22_(m, __VA_ARGS__))
#define JSON_RECORD_FE_24_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_23_(m, __VA_ARGS__))
#define JSON_RECORD_FE_25_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_24_(m, __VA_ARGS__))
#define JSON_RECORD_FE_26_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_25_(m, __VA_ARGS__))
#define JSON_RECORD_FE_27_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_26_(m, __VA_ARGS__))
#define JSON_RECORD_FE_28_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_27_(m, __VA_ARGS__))
#define JSON_RECORD_FE_29_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_28_(m, __VA_ARGS__))
#define JSON_RECORD_FE_30_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_29_(m, __VA_ARGS__))
#define JSON_RECORD_FE_31_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_30_(m, __VA_ARGS__))
#define JSON_RECORD_FE_32_(m, a, ...) m(a) JSON_RECORD_EXPAND_(JSON_RECORD_FE_31_(m, __VA_ARGS__))
#define JSON_RECORD_PICK_(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, name, ...) name
#define JSON_RECORD_FOR_EACH_(m, ...) \
    JSON_RECORD_EXPAND_(JSON_RECORD_PICK_(__VA_ARGS__, JSON_RECORD_FE_32_, JSON_RECORD_FE_31_, JSON_RECORD_FE_30_, JSON_RECORD_FE_29_, JSON_RECORD_FE_28_, JSON_RECORD_FE_27_, JSON_RECORD_FE_26_, JSON_RECORD_FE_25_, JSON_RECORD_FE_24_, JSON_RECORD_FE_23_, JSON_RECORD_FE_22_, JSON_RECORD_FE_21_, JSON_RECORD_FE_20_, JSON_RECORD_FE_19_, JSON_RECORD_FE_18_, JSON_RECORD_FE_17_, JSON_RECORD_FE_16_, JSON_RECORD_FE_15_, JSON_RECORD_FE_14_, JSON_RECORD_FE_13_, JSON_RECORD_FE_12_, JSON_RECORD_FE_11_, JSON_RECORD_FE_10_, JSON_RECORD_FE_9_, JSON_RECORD_FE_8_, JSON_RECORD_FE_7_, JSON_RECORD_FE_6_, JSON_RECORD_FE_5_, JSON_RECORD_FE_4_, JSON_RECORD_FE_3_, JSON_RECORD_FE_2_, JSON_RECORD_FE_1_)(m, __VA_ARGS__))

// The engine's vectors are records {"x", "y"} and {"x", "y", "z"}.
JSON_RECORD(Vector2, x, y)
JSON_RECORD(Vector3, x, y, z)
