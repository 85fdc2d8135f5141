// PerlinNoise2D.h -- multi-octave 2D noise offset by the world seeds "First1" and "First2".
#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

class PerlinNoise2D {
public:
    float scale = 0.0f;
    Vector2 offset;
    float persistence = 0.5f;
    int32_t octaves = 5;
    Vector2 rand_vect2;

    // Reads the two seeds from the settings store; when both read 0 a new pair is drawn and stored.
    explicit PerlinNoise2D(float scale);

    void SetPersistence(float value) { persistence = value; }
    void SetOctaves(int value) { octaves = value; }

    // The octave sum, not normalised: [0, 1] for one octave, [0, 1.875] for four at 0.5.
    float Noise(float x, float y) const;
};
