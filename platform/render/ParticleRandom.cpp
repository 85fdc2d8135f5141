// ParticleRandom.cpp -- xorshift32 with splitmix seeding.
#include "platform/render/ParticleRandom.h"

#include <cmath>

#include "platform/math/Mathf.h"

// Turns one 32-bit state into floats, directions and points. Each draw advances the state, so
// results depend on the seed and on the order of earlier calls.
void ParticleRandom::Seed(uint32_t seed) {
    // splitmix64 spreads nearby seeds apart; xorshift must never hold 0.
    uint64_t z = static_cast<uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    state_ = static_cast<uint32_t>(z ^ (z >> 32));
    if (state_ == 0) state_ = 0x6D2B79F5u;
}

uint32_t ParticleRandom::NextUInt() {
    uint32_t x = state_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state_ = x;
    return x;
}

float ParticleRandom::Value() {
    // 24 bits map exactly onto float steps; dividing by 2^24 - 1 reaches 1 itself.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

Vector3 ParticleRandom::OnUnitSphere() {
    // Equal slices of height on a unit sphere have equal area, so uniform z and angle favour no
    // direction.
    const float z = Range(-1.0f, 1.0f);
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 ParticleRandom::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

Vector3 ParticleRandom::InsideUnitCircle() {
    const float a = Range(0.0f, 2.0f * Mathf::PI);
    // Area grows with the radius squared: a draw of 0.25 gives radius 0.5, which encloses a
    // quarter of the disk.
    const float r = std::sqrt(Value());
    return {r * std::cos(a), r * std::sin(a), 0.0f};
}
