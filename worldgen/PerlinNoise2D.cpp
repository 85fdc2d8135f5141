// PerlinNoise2D.cpp -- seeds and the octave sum over the platform's 2D Perlin noise.
#include "worldgen/PerlinNoise2D.h"

#include "platform/services/PerlinNoise.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"

PerlinNoise2D::PerlinNoise2D(float noise_scale) : scale(noise_scale) {
    float first1 = Settings::GetFloat("First1");
    float first2 = Settings::GetFloat("First2");
    // Only the pair (0, 0) counts as "no seed yet"; one zero of two is a valid stored seed.
    if (first1 == 0.0f && first2 == 0.0f) {
        first1 = Random::Range(-100.0f, 100.0f);
        first2 = Random::Range(-100.0f, 100.0f);
        Settings::SetFloat("First1", first1);
        Settings::SetFloat("First2", first2);
    }
    rand_vect2 = Vector2(first1, first2);
    offset = rand_vect2;
}

float PerlinNoise2D::Noise(float x, float y) const {
    if (octaves < 1) return 0.0f;
    float sx = x * scale + offset.x;
    float sy = y * scale + offset.y;
    float frequency = 1.0f;
    float amplitude = 1.0f;
    float sum = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        if (i > 0) {
            frequency *= 2.0f;
            amplitude *= persistence;
        }
        sum += amplitude * ::PerlinNoise(sx * frequency, sy * frequency);
    }
    return sum;
}
