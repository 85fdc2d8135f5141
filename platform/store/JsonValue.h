// JsonValue.h -- the JSON tree the serializer builds: insertion-ordered objects, single-precision floats.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// nlohmann's ordered_json, with float as its floating-point type: written floats are the
// shortest text that reads back as the same float (0.1f -> 0.1, 1.0f -> 1.0), and read floats
// are rounded once, straight to single precision. A number beyond float range is rejected by
// the parser as an overflow.
using JsonValue = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                       std::uint64_t, float>;
