// NoiseArray3D.cpp -- trilinear fill of the chunk grid from noise samples 4 cells apart.
#include "worldgen/NoiseArray3D.h"

#include "platform/math/Mathf.h"

namespace {
// Unclamped: the weights are always within [0, 1] here.
inline float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
}  // namespace

// The grid starts as 5832 zeros, which is what GetNoise reads until the first GenerateNoise.
NoiseArray3D::NoiseArray3D(float scale) : noise(scale), map(kSize * kSize * kSize, 0.0f) {}

void NoiseArray3D::GenerateNoise(Vector3i new_offset) {
    // GetNoise subtracts this offset to find its index, so it has to change together with the
    // map's contents.
    offset = new_offset;
    const float s = noise.scale;
    // 125 blocks of 4 x 4 x 4, each sampling its own eight corners: 1 000 evaluations. The last
    // block per axis only reaches indices 16 and 17.
    for (int x = 0; x < kSize; x += step) {
        // One block's x1 and the next block's x0 come from the same integer, so both sample
        // identical corners and the fill has no seam.
        const float x0 = static_cast<float>(offset.x + x) * s, x1 = static_cast<float>(offset.x + x + step) * s;
        for (int y = 0; y < kSize; y += step) {
            const float y0 = static_cast<float>(offset.y + y) * s, y1 = static_cast<float>(offset.y + y + step) * s;
            for (int z = 0; z < kSize; z += step) {
                const float z0 = static_cast<float>(offset.z + z) * s, z1 = static_cast<float>(offset.z + z + step) * s;
                // The blend weights sum to one, so adding 0.5 at the corners raises each
                // interpolated value by 0.5.
                const float c000 = noise.PerlinNoise(x0, y0, z0) + 0.5f;
                const float c100 = noise.PerlinNoise(x1, y0, z0) + 0.5f;
                const float c010 = noise.PerlinNoise(x0, y1, z0) + 0.5f;
                const float c110 = noise.PerlinNoise(x1, y1, z0) + 0.5f;
                const float c001 = noise.PerlinNoise(x0, y0, z1) + 0.5f;
                const float c101 = noise.PerlinNoise(x1, y0, z1) + 0.5f;
                const float c011 = noise.PerlinNoise(x0, y1, z1) + 0.5f;
                const float c111 = noise.PerlinNoise(x1, y1, z1) + 0.5f;
                for (int i = 0; i < step && x + i < kSize; ++i) {
                    // The cast keeps the division in floats: tx runs 0, 0.25, 0.5, 0.75. Weight 1
                    // belongs to the next block's first cell.
                    const float tx = static_cast<float>(i) / step;
                    // Eight corners shrink to four along x, then to two along y and one along z;
                    // the outer results are reused by the inner loops.
                    const float e00 = Lerp(c000, c100, tx), e10 = Lerp(c010, c110, tx);
                    const float e01 = Lerp(c001, c101, tx), e11 = Lerp(c011, c111, tx);
                    for (int j = 0; j < step && y + j < kSize; ++j) {
                        const float ty = static_cast<float>(j) / step;
                        const float a = Lerp(e00, e10, ty);
                        const float b = Lerp(e01, e11, ty);
                        // z varies fastest in the map, so the cells of this run are adjacent: cell
                        // (1, 2, 4) is at (1 * 18 + 2) * 18 + 4 = 364.
                        float* row = &map[((x + i) * kSize + (y + j)) * kSize + z];
                        for (int k = 0; k < step && z + k < kSize; ++k) {
                            row[k] = Lerp(a, b, static_cast<float>(k) / step);
                        }
                    }
                }
            }
        }
    }
}
