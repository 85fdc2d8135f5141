// PerlinNoise3D.cpp -- the gradient table from the seed and the trilinear blend of eight lattice dots.
#include "worldgen/PerlinNoise3D.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"

namespace {

// Unclamped: the weights are always within [0, 1] here.
inline float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }

constexpr const char* kSeedKey = "Perlin3D";
constexpr float kTwoPi = 6.2831855f;

// Floor then truncation to int, without the library call; equal to (int)floor(v) for every v
// that fits an int. (A branch-free form measured slower: it chains the hash onto the compare.)
inline int FloorToInt(float v) {
    const int i = static_cast<int>(v);
    return v < static_cast<float>(i) ? i - 1 : i;
}

}  // namespace

PerlinNoise3D::PerlinNoise3D(float noise_scale) : scale(noise_scale) {
    int k;
    if (Settings::HasKey(kSeedKey)) {
        // A stored seed outside 0..255 (an edited or damaged store) would index past both
        // tables; it is wrapped into range the way the lattice hash wraps its inputs.
        k = Settings::GetInt(kSeedKey) & 255;
    } else {
        k = Random::Range(0, 256);
        Settings::SetInt(kSeedKey, k);
    }
    BuildGradients(k);
}

void PerlinNoise3D::BuildGradients(int k) {
    rand_coef1 = pseudo_randomize[k];
    rand_coef2 = pseudo_randomize[255 - k];
    for (int i = 0; i < GradientSizeTable; ++i) {
        float z = 1.0f - 2.0f * rand_coef1 * pseudo_randomize[i];
        float r = std::sqrt(1.0f - z * z);
        float theta = kTwoPi * rand_coef2 * pseudo_randomize[i];
        gradients[i] = Vector3(r * std::cos(theta), r * std::sin(theta), z);
    }
}

float PerlinNoise3D::PerlinNoise(float x, float y, float z) const {
    int ix = FloorToInt(x), iy = FloorToInt(y), iz = FloorToInt(z);
    float fx0 = x - static_cast<float>(ix), fx1 = fx0 - 1.0f;
    float fy0 = y - static_cast<float>(iy), fy1 = fy0 - 1.0f;
    float fz0 = z - static_cast<float>(iz), fz1 = fz0 - 1.0f;
    float wx = Smooth(fx0), wy = Smooth(fy0), wz = Smooth(fz0);

    float vy0 = Lerp(Lattice(ix, iy, iz, fx0, fy0, fz0), Lattice(ix + 1, iy, iz, fx1, fy0, fz0), wx);
    float vy1 = Lerp(Lattice(ix, iy + 1, iz, fx0, fy1, fz0), Lattice(ix + 1, iy + 1, iz, fx1, fy1, fz0), wx);
    float vz0 = Lerp(vy0, vy1, wy);
    vy0 = Lerp(Lattice(ix, iy, iz + 1, fx0, fy0, fz1), Lattice(ix + 1, iy, iz + 1, fx1, fy0, fz1), wx);
    vy1 = Lerp(Lattice(ix, iy + 1, iz + 1, fx0, fy1, fz1), Lattice(ix + 1, iy + 1, iz + 1, fx1, fy1, fz1), wx);
    float vz1 = Lerp(vy0, vy1, wy);
    return Lerp(vz0, vz1, wz);
}
