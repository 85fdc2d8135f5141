// Vector2i.h -- integer 2D grid coordinate (chunk columns, noise offsets).
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct Vector2i {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    static const Vector2i zero;
    static const Vector2i one;
    static const Vector2i up;
    static const Vector2i down;
    static const Vector2i left;
    static const Vector2i right;

    constexpr bool operator==(const Vector2i& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vector2i& o) const { return x != o.x || y != o.y; }
    constexpr Vector2i operator+(const Vector2i& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2i operator-(const Vector2i& o) const { return {x - o.x, y - o.y}; }

    static constexpr Vector2i Min(const Vector2i& a, const Vector2i& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2i Max(const Vector2i& a, const Vector2i& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }

    // x XOR (y << 2), on 32-bit values (the shift wraps as on two's-complement integers).
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) ^ (static_cast<uint32_t>(y) << 2));
    }
    // True only when `other` holds a Vector2i with equal components.
    bool Equals(const std::any& other) const;
    // "Vector2i(x y)", e.g. Vector2i(3 -4).
    std::string ToString() const;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};

template <>
struct std::hash<Vector2i> {
    size_t operator()(const Vector2i& v) const noexcept { return static_cast<size_t>(v.GetHashCode()); }
};
