// Color.h -- RGBA colour with float channels in [0, 1].
#pragma once

#include <cstdint>

// Holds a colour as four floats and works on it channel by channel, alpha included. The operators
// do not clamp, so sums and scalings can leave [0, 1]. Color32 below keeps bytes instead and
// offers only construction and comparison.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    // Clamps t first, so the result stays between x and y: black to white at 0.25 gives (0.25,
    // 0.25, 0.25, 1).
    static Color Lerp(Color x, Color y, float t) {
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Multiplies channel by channel as a tint; white leaves the other colour unchanged.
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Exact comparison with no tolerance, unlike the vector types.
    bool operator==(const Color&) const = default;
};

// 8-bit RGBA, the texel format of generated textures.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color32&) const = default;
};
