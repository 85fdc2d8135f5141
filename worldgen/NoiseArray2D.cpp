// NoiseArray2D.cpp -- bilinear fill of the column grid from noise samples 4 cells apart.
#include "worldgen/NoiseArray2D.h"

#include "platform/math/Mathf.h"

namespace {
// Unclamped: the weights are always within [0, 1] here.
inline float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
}  // namespace

NoiseArray2D::NoiseArray2D(float scale) : noise(scale), map(kSize * kSize, 0.0f) {}

void NoiseArray2D::GenerateNoise(Vector2i new_offset) {
    offset = new_offset;
    // 25 blocks of 4 x 4, each sampling its own four corners (shared corners are evaluated
    // again): 100 evaluations. The last block per axis only reaches indices 16 and 17.
    for (int x = 0; x < kSize; x += step) {
        for (int z = 0; z < kSize; z += step) {
            float x0 = static_cast<float>(offset.x + x), x1 = static_cast<float>(offset.x + x + step);
            float z0 = static_cast<float>(offset.y + z), z1 = static_cast<float>(offset.y + z + step);
            float c00 = noise.Noise(x0, z0);
            float c10 = noise.Noise(x1, z0);
            float c01 = noise.Noise(x0, z1);
            float c11 = noise.Noise(x1, z1);
            for (int i = 0; i < step && x + i < kSize; ++i) {
                float tx = static_cast<float>(i) / step;
                float low = Lerp(c00, c10, tx);
                float high = Lerp(c01, c11, tx);
                for (int j = 0; j < step && z + j < kSize; ++j) {
                    map[(x + i) * kSize + (z + j)] = Lerp(low, high, static_cast<float>(j) / step);
                }
            }
        }
    }
}
