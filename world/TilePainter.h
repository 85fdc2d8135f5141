// TilePainter.h -- paints the 16 x 16 texel tiles of block atlases from a pattern and colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "world/TileStyle.h"

class Texture2D;

// Every pattern is a pure function of its colours and seed, so an atlas comes out the same on
// every run. Transparent texels (alpha 0) are part of the see-through patterns: leaves, glass,
// plants, the lantern.
class TilePainter {
public:
    static constexpr int kSize = 16;

    // Number of colours the pattern needs; 0 when there is no pattern of that name.
    static int ColorCount(std::string_view pattern);
    // Paints the tile whose bottom-left texel is (x0, y0). Precondition: the style's pattern is
    // known and has at least ColorCount colours.
    static void Paint(Texture2D& texture, int x0, int y0, const TileStyle& style, uint32_t seed);
    // A well-mixed 32-bit value of (seed, x, y).
    static uint32_t Hash(uint32_t seed, int x, int y);
};
