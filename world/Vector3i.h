// Vector3i.h -- integer 3D grid coordinate of cells and chunks; y is up.
#pragma once

#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/Vector3.h"

// Holds a grid position as three 32-bit integers, with componentwise arithmetic, exact comparison,
// hashing and conversion to a float vector. Equality and GetHashCode read the same three fields
// and std::hash forwards to the latter, so equal positions meet in the same bucket of an unordered
// container. Arithmetic is signed and unguarded, so callers must keep coordinates small enough for
// the results to fit. The named constants are declared inside and defined below, since the type
// must be complete before it can have constexpr values.
struct Vector3i {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr Vector3i() = default;
    constexpr Vector3i(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3i(int32_t x_, int32_t y_) : x(x_), y(y_), z(0) {}

    static const Vector3i zero;
    static const Vector3i one;
    static const Vector3i forward;
    static const Vector3i back;
    static const Vector3i up;
    static const Vector3i down;
    static const Vector3i left;
    static const Vector3i right;
    // The neighbour order of every flood: left, right, back, forward, down, up.
    static const std::array<Vector3i, 6> directions;

    constexpr bool operator==(const Vector3i& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(const Vector3i& o) const { return x != o.x || y != o.y || z != o.z; }
    constexpr Vector3i operator+(const Vector3i& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3i operator-(const Vector3i& o) const { return {x - o.x, y - o.y, z - o.z}; }

    // Works per component, so the result may equal neither input: (1, 5, 2) and (3, 0, 2) give (1,
    // 0, 2), the low corner of their box.
    static constexpr Vector3i Min(const Vector3i& a, const Vector3i& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3i Max(const Vector3i& a, const Vector3i& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }

    // Sum of squared component differences, in 32-bit arithmetic.
    static constexpr int32_t DistanceSquared(const Vector3i& a, const Vector3i& b) {
        const int32_t dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
        // The whole sum must fit in 31 bits: along a single axis a difference of 46340 still does,
        // 46341 does not.
        return dx * dx + dy * dy + dz * dz;
    }
    constexpr int32_t DistanceSquared(const Vector3i& other) const { return DistanceSquared(*this, other); }

    // x XOR (y << 2) XOR (z >> 2, arithmetic): (1, 2, 3) gives 9, (0, 0, -8) gives -2.
    constexpr int32_t GetHashCode() const {
        // Shifting z drops its two lowest bits, so (0, 0, 0) and (0, 0, 3) share hash 0; equal
        // hashes do not mean equal positions.
        return static_cast<int32_t>(static_cast<uint32_t>(x) ^ (static_cast<uint32_t>(y) << 2) ^
                                    static_cast<uint32_t>(z >> 2));
    }
    // True only when `other` holds a Vector3i with equal components.
    bool Equals(const std::any& other) const;
    // "Vector3i(x y z)", e.g. Vector3i(-2 0 7).
    std::string ToString() const;

    // Implicit, so a cell can be passed where a Vector3 is expected. Components are exact up to
    // 2^24 in magnitude; beyond that they may round.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

inline constexpr Vector3i Vector3i::zero{0, 0, 0};
inline constexpr Vector3i Vector3i::one{1, 1, 1};
inline constexpr Vector3i Vector3i::forward{0, 0, 1};
inline constexpr Vector3i Vector3i::back{0, 0, -1};
inline constexpr Vector3i Vector3i::up{0, 1, 0};
inline constexpr Vector3i Vector3i::down{0, -1, 0};
inline constexpr Vector3i Vector3i::left{-1, 0, 0};
inline constexpr Vector3i Vector3i::right{1, 0, 0};
// Opposites sit side by side, so index i ^ 1 is the reverse of direction i. Reordering changes the
// visiting order of code that walks the array.
inline constexpr std::array<Vector3i, 6> Vector3i::directions{
    Vector3i{-1, 0, 0}, Vector3i{1, 0, 0}, Vector3i{0, 0, -1},
    Vector3i{0, 0, 1},  Vector3i{0, -1, 0}, Vector3i{0, 1, 0}};

template <>
struct std::hash<Vector3i> {
    size_t operator()(const Vector3i& v) const noexcept { return static_cast<size_t>(v.GetHashCode()); }
};
