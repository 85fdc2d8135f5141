// NoiseArray3D.h -- an 18 x 18 x 18 grid of 3D noise for one chunk, sampled every 4 cells.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"
#include "worldgen/PerlinNoise3D.h"

class NoiseArray3D {
public:
    static constexpr int32_t step = 4;
    // Cells per axis: the 16 of a chunk, one border cell below, one above.
    static constexpr int kSize = 18;

    PerlinNoise3D noise;
    std::vector<float> map;   // [i, j, k] at (i * kSize + j) * kSize + k
    Vector3i offset;

    explicit NoiseArray3D(float scale);

    void GenerateNoise(Vector3i offset);
    void GenerateNoise(int x, int y, int z) { GenerateNoise(Vector3i(x, y, z)); }

    // The value interpolated for cell p + (1, 1, 1); each component within offset - 1 .. offset + 16.
    float GetNoise(Vector3i p) const { return GetNoise(p.x, p.y, p.z); }
    float GetNoise(int x, int y, int z) const {
        return map[((x - offset.x + 1) * kSize + (y - offset.y + 1)) * kSize + (z - offset.z + 1)];
    }
};
