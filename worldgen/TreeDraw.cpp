// TreeDraw.cpp -- the seeded per-column draw of the tree generator.
#include "worldgen/TreeDraw.h"

#include <bit>

namespace {

// splitmix64's finaliser: every input bit reaches every output bit.
uint64_t Mix(uint64_t z) {
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

uint64_t TreeSeed(float first1, float first2, int32_t perlin3d) {
    uint64_t h = Mix(std::bit_cast<uint32_t>(first1));
    h = Mix(h ^ std::bit_cast<uint32_t>(first2));
    return Mix(h ^ static_cast<uint32_t>(perlin3d));
}

int DrawTreeGenerator(uint64_t treeSeed, int cx, int cz, int count) {
    if (count < 1) return 0;
    const uint64_t column = (uint64_t{static_cast<uint32_t>(cx)} << 32) | static_cast<uint32_t>(cz);
    const uint64_t h = Mix(treeSeed ^ Mix(column));
    // The high half of h * count: uniform in [0, count) without the modulo's bias.
    return static_cast<int>((static_cast<unsigned __int128>(h) * static_cast<uint64_t>(count)) >> 64);
}
