// PerlinNoise3D.h -- lattice gradient noise in 3D whose gradients come from the world seed "Perlin3D".
#pragma once

#include <array>
#include <cstdint>

#include "platform/math/Vector3.h"

class PerlinNoise3D {
public:
    static constexpr int32_t GradientSizeTable = 256;

    std::array<Vector3, GradientSizeTable> gradients;
    float rand_coef1 = 0.0f;
    float rand_coef2 = 0.0f;
    // Both tables are part of the save format: changing one entry changes every world.
    static const int16_t perm[GradientSizeTable];
    static const float pseudo_randomize[GradientSizeTable];
    float scale = 0.0f;

    // Reads the seed "Perlin3D" from the settings store, drawing and storing one when absent.
    explicit PerlinNoise3D(float scale);

    // PerlinNoise at the scaled position, shifted from [-0.87, 0.87] to about [0, 1].
    float Noise(float x, float y, float z) const { return PerlinNoise(x * scale, y * scale, z * scale) + 0.5f; }
    // Unscaled and centred on 0; exactly 0 at every integer lattice point.
    float PerlinNoise(float x, float y, float z) const;

    static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
    float Lattice(int ix, int iy, int iz, float fx, float fy, float fz) const {
        const Vector3& g = gradients[Index(ix, iy, iz)];
        return g.x * fx + g.y * fy + g.z * fz;
    }
    static int Index(int ix, int iy, int iz) { return Permutate(ix + Permutate(iy + Permutate(iz))); }
    static int Permutate(int v) { return perm[v & 255]; }

    // The gradient table for seed k (0..255); the constructor calls it with the stored seed.
    void BuildGradients(int k);
};
