// ParticleRandom.h -- the small seeded generator each particle system draws from.
#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

// Particle systems keep their own generators so that effects never shift the game's seeded
// random sequence (whether a spark was emitted must not change a later gameplay roll).
// xorshift32 seeded through splitmix, the same sequence on every platform.
class ParticleRandom {
public:
    explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }
    void Seed(uint32_t seed);

    uint32_t NextUInt();
    // Uniform in [0, 1].
    float Value();
    // Uniform in [a, b].
    float Range(float a, float b) { return a + (b - a) * Value(); }
    // Uniform direction of length 1.
    Vector3 OnUnitSphere();
    // Uniform point in the ball of radius 1.
    Vector3 InsideUnitSphere();
    // Uniform point in the disk of radius 1 (x, y; z = 0).
    Vector3 InsideUnitCircle();

private:
    uint32_t state_ = 1;
};
