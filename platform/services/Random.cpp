// Random.cpp -- xorshift128+ with splitmix64 seeding.
#include "platform/services/Random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State StateFromSeed(uint64_t seed) {
    Random::State s;
    s.s0 = SplitMix64(seed);
    s.s1 = SplitMix64(seed);
    // xorshift stalls on the all-zero state; splitmix64 never yields two zeros in a row, but a
    // state set by hand might.
    if (s.s0 == 0 && s.s1 == 0) s.s1 = 1;
    return s;
}

// 2^24 - 1: value() divides a 24-bit draw by it so that 0 and 1 are both reachable and every
// result is exact in a float.
constexpr float kUnitSteps = 16777215.0f;

}  // namespace

Random::State Random::SeedFromEntropy() {
    std::random_device device;
    uint64_t seed = (static_cast<uint64_t>(device()) << 32) ^ device();
    seed ^= static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return StateFromSeed(seed);
}

void Random::InitState(uint64_t seed) { state_ = StateFromSeed(seed); }

void Random::SetState(State s) {
    if (s.s0 == 0 && s.s1 == 0) s.s1 = 1;
    state_ = s;
}

uint64_t Random::NextBits() {
    uint64_t s1 = state_.s0;
    const uint64_t s0 = state_.s1;
    const uint64_t result = s0 + s1;
    state_.s0 = s0;
    s1 ^= s1 << 23;
    state_.s1 = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
    return result;
}

int Random::Range(int a, int b) {
    const uint64_t bits = NextBits();
    if (b <= a) return a;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - static_cast<int64_t>(a));
    // Multiply-high maps the draw onto [0, span) with a bias below span / 2^64.
    const uint64_t offset = static_cast<uint64_t>((static_cast<unsigned __int128>(bits) * span) >> 64);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(offset));
}

float Random::value() { return static_cast<float>(NextBits() >> 40) / kUnitSteps; }

float Random::Range(float a, float b) {
    const double t = static_cast<double>(NextBits() >> 40) / static_cast<double>(kUnitSteps);
    // a(1 - t) + bt gives exactly a at t = 0 and exactly b at t = 1.
    const double v = static_cast<double>(a) * (1.0 - t) + static_cast<double>(b) * t;
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    const float f = static_cast<float>(v);
    return f < lo ? lo : (f > hi ? hi : f);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f) return {x, y};
    }
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p = insideUnitSphere();
        const float sq = p.x * p.x + p.y * p.y + p.z * p.z;
        // Points near the centre give imprecise directions; draw again.
        if (sq > 1e-4f) {
            const float len = std::sqrt(sq);
            return {p.x / len, p.y / len, p.z / len};
        }
    }
}
