// NoiseArray2D.h -- an 18 x 18 grid of 2D noise for one chunk column, sampled every 4 cells.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector2i.h"
#include "worldgen/PerlinNoise2D.h"

class NoiseArray2D {
public:
    static constexpr int32_t step = 4;
    // Cells per axis: the 16 of a column, one border cell below, one above.
    static constexpr int kSize = 18;

    PerlinNoise2D noise;
    std::vector<float> map;   // [i, j] at i * kSize + j
    Vector2i offset;

    explicit NoiseArray2D(float scale);

    // Both set the inner noise's field and return the grid, so that calls chain.
    NoiseArray2D& SetPersistence(float value) {
        noise.SetPersistence(value);
        return *this;
    }
    NoiseArray2D& SetOctaves(int value) {
        noise.SetOctaves(value);
        return *this;
    }

    void GenerateNoise(Vector2i offset);
    void GenerateNoise(int x, int y) { GenerateNoise(Vector2i(x, y)); }

    // The value interpolated for cell (x + 1, y + 1); x and y within offset - 1 .. offset + 16.
    float GetNoise(int x, int y) const { return map[(x - offset.x + 1) * kSize + (y - offset.y + 1)]; }
};
