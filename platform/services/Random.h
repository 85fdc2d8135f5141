// Random.h -- the process's one seedable random source, identical on every platform for a seed.
#pragma once

#include <cstdint>
#include <type_traits>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// xorshift128+ seeded through splitmix64; no std:: distributions, whose outputs differ between
// library versions. Every Range and value() call uses exactly one draw; the unit-shape calls
// draw by rejection (two or three draws per try) and use no trigonometry, so a seed gives the
// same sequence everywhere. Main thread only.
class Random {
public:
    struct State {
        uint64_t s0 = 0, s1 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(uint64_t seed);
    static State GetState() { return state_; }
    static void SetState(State s);

    // Uniform in [a, b), b excluded. An empty range (b <= a) answers a and still uses one draw,
    // so seeded sequences stay aligned.
    static int Range(int a, int b);
    // Uniform in [a, b], both ends included and reachable; a > b is allowed (same interval).
    static float Range(float a, float b);
    // Mixed or other arithmetic arguments: integers on both sides take the integer range,
    // anything else the float range (Range(0, 360.0f) is a float in [0, 360]).
    template <class A, class B>
        requires(std::is_arithmetic_v<A> && std::is_arithmetic_v<B>)
    static auto Range(A a, B b) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
            return Range(static_cast<int>(a), static_cast<int>(b));
        else
            return Range(static_cast<float>(a), static_cast<float>(b));
    }

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform inside (or on the edge of) the unit disc / ball.
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    // Uniform direction of length 1.
    static Vector3 onUnitSphere();

    // One raw 64-bit draw.
    static uint64_t NextBits();

private:
    static State SeedFromEntropy();
    static inline State state_ = SeedFromEntropy();
};
