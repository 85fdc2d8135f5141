// PerlinNoise.cpp -- 2D gradient noise over our own fixed permutation of 0..255.
#include "platform/services/PerlinNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The permutation is a Fisher-Yates shuffle of 0..255 driven by a fixed 32-bit LCG, computed at
// compile time, doubled so that lookups of (i + j) need no wrap. Changing the seed changes every
// value the function answers.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 256> p{};
    for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
    uint32_t lcg = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        lcg = lcg * 1664525u + 1013904223u;
        const int j = static_cast<int>((lcg >> 8) % static_cast<uint32_t>(i + 1));
        const uint8_t t = p[i];
        p[i] = p[j];
        p[j] = t;
    }
    std::array<uint8_t, 512> doubled{};
    for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
    return doubled;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

// Quintic fade: zero first and second derivatives at the lattice, so the noise is smooth there.
inline float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

inline float Lerp(float a, float b, float t) { return a + t * (b - a); }

// Eight gradients: the four diagonals (±1, ±1) and the four axes. With them the raw noise stays
// within [-1, 1]. Read from tables rather than a switch, so that scattered samples do not pay
// for mispredicted branches.
constexpr float kGradX[8] = {1, -1, 1, -1, 1, -1, 0, 0};
constexpr float kGradY[8] = {1, 1, -1, -1, 0, 0, 1, -1};

inline float Grad(uint8_t hash, float x, float y) { return kGradX[hash & 7] * x + kGradY[hash & 7] * y; }

// Floor that stays inline: below 2^24 a float's integer part fits an int exactly.
inline float Floor(float v) {
    if (!(std::fabs(v) < 16777216.0f)) return std::floor(v);
    const float t = static_cast<float>(static_cast<int>(v));
    return t > v ? t - 1.0f : t;
}

// Integer lattice cell of a floored coordinate, wrapped to 0..255. Below 2^24 the float holds
// an exact integer that fits an int; above, fmod keeps the conversion defined.
inline int LatticeIndex(float floored) {
    if (std::fabs(floored) < 16777216.0f) return static_cast<int>(floored) & 255;
    return static_cast<int>(std::fmod(floored, 256.0f)) & 255;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const float fx = Floor(x);
    const float fy = Floor(y);
    const int ix = LatticeIndex(fx);
    const int iy = LatticeIndex(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);

    const int a = kPerm[ix] + iy;
    const int b = kPerm[ix + 1] + iy;
    const float n00 = Grad(kPerm[a], dx, dy);
    const float n10 = Grad(kPerm[b], dx - 1.0f, dy);
    const float n01 = Grad(kPerm[a + 1], dx, dy - 1.0f);
    const float n11 = Grad(kPerm[b + 1], dx - 1.0f, dy - 1.0f);
    const float n = Lerp(Lerp(n00, n10, u), Lerp(n01, n11, u), v);

    const float r = 0.5f + 0.5f * n;
    return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
}
