// TilePainter.cpp -- the tile patterns: speckled ground, bricks, planks, bark, leaves, plants, glass.
#include "world/TilePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/render/Texture2D.h"

namespace {

// Paints a tile by looking its pattern up by name in a fixed table and asking that pattern's
// function for the colour of each texel. The functions keep nothing between calls and draw their
// irregularity from Hash, so texels could be painted in any order. They index the colours without
// checking the size, which is why Paint compares it with the table's count first. Patterns count
// rows from the top; the flip to the texture's upward y happens when the texel is written.
constexpr Color32 kClear{0, 0, 0, 0};

// Texel of a pattern at column x and row ty counted from the top of the tile (0 = top row).
using PatternFn = Color32 (*)(const std::vector<Color32>& c, uint32_t seed, int x, int ty);

uint32_t H(uint32_t seed, int x, int y) { return TilePainter::Hash(seed, x, y); }

Color32 Speckle(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    // The remainder works as a percentage: 0-15 gives c[1], 16-25 gives c[2], and the other 74
    // values c[0].
    const uint32_t h = H(seed, x, ty) % 100;
    if (h < 16) return c[1];
    if (h < 26) return c[2];
    return c[0];
}

Color32 GrassSide(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    // Row -1 lies outside the tile, so this draw is separate from the texel draws below and shared
    // by the whole column: the fringe is 3 to 5 texels deep.
    const int depth = 3 + static_cast<int>(H(seed, x, -1) % 3);
    if (ty < depth) return H(seed, x, ty) % 4 == 0 ? c[3] : c[2];
    return H(seed, x, ty) % 5 == 0 ? c[1] : c[0];
}

Color32 Bricks(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    const int row = ty / 4;
    if (ty % 4 == 3) return c[1];
    // Odd courses are shifted by half a brick: joints fall at x = 7 and 15 in even courses, at 3
    // and 11 in odd ones.
    if ((x + (row % 2) * 4) % 8 == 7) return c[1];
    return H(seed, x, ty) % 6 == 0 ? c[2] : c[0];
}

Color32 Planks(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    const int row = ty / 4;
    if (ty % 4 == 3) return c[2];
    // One end joint per plank, staggered: x = 3, 8, 13, then 18 % 16 = 2.
    if (x == (row * 5 + 3) % 16) return c[2];
    // x / 3 gives neighbouring texels the same draw, so the grain forms streaks up to three texels
    // long.
    return H(seed, x / 3 + row * 7, ty) % 5 == 0 ? c[1] : c[0];
}

Color32 LogSide(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    // Each band of four rows draws its own shift, which breaks the grooves: x = 0, 4, 8, 12
    // without it, 3, 7, 11, 15 with it.
    const int shift = static_cast<int>(H(seed, 0, ty / 4) % 2);
    if ((x + shift) % 4 == 0) return c[1];
    return H(seed, x, ty) % 9 == 0 ? c[1] : c[0];
}

Color32 LogTop(const std::vector<Color32>& c, uint32_t, int x, int ty) {
    const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(ty) - 7.5f;
    // The larger offset exceeds 6.5 just at index 0 or 15, so the rim is one texel wide.
    if (std::max(std::fabs(dx), std::fabs(dy)) > 6.5f) return c[2];
    const int ring = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    return ring % 2 == 0 ? c[1] : c[0];
}

Color32 Leaves(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    const uint32_t h = H(seed, x, ty) % 100;
    if (h < 22) return kClear;
    return h < 42 ? c[1] : c[0];
}

Color32 Glass(const std::vector<Color32>& c, uint32_t, int x, int ty) {
    if (x == 0 || x == 15 || ty == 0 || ty == 15) return c[0];
    // d is constant along a diagonal, so each test draws a slanted streak; the x range sets its
    // length.
    const int d = x - ty;
    if ((d == 3 || d == 4) && x >= 4 && x <= 11) return c[1];
    if (d == -5 && x >= 3 && x <= 6) return c[1];
    return kClear;
}

Color32 Flower(const std::vector<Color32>& c, uint32_t, int x, int ty) {
    const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(ty) - 5.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r <= 1.3f) return c[2];
    if (r <= 3.3f) return c[1];
    // The petal test comes first: at column 7, row 8 the distance is about 3.04, still petal, so
    // the stem shows from row 9.
    if ((x == 7 || x == 8) && ty >= 8) return c[0];
    if ((ty == 11 && (x == 5 || x == 6)) || (ty == 12 && (x == 9 || x == 10))) return c[0];
    return kClear;
}

Color32 TallGrass(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    if (H(seed, x, 1) % 3 == 0) return kClear;
    // Blades are 6 to 14 texels high and stand on the bottom edge: height 14 starts at row 2.
    const int height = 6 + static_cast<int>(H(seed, x, 0) % 9);
    if (ty < 16 - height) return kClear;
    return x % 3 == 0 ? c[1] : c[0];
}

Color32 Water(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    const int phase = static_cast<int>(H(seed, ty / 4, 0) % 3);
    // Each row down moves the two-texel crest two texels left: with phase 0, x = 0 and 1 in row 0,
    // 6 and 7 in row 1.
    return (x + ty * 2 + phase) % 8 < 2 ? c[1] : c[0];
}

Color32 Lamp(const std::vector<Color32>& c, uint32_t, int x, int ty) {
    if (x == 0 || x == 15 || ty == 0 || ty == 15) return c[0];
    if (x == 5 || x == 10 || ty == 5 || ty == 10) return c[0];
    if (x > 5 && x < 10 && ty > 5 && ty < 10) return c[2];
    return c[1];
}

Color32 Lantern(const std::vector<Color32>& c, uint32_t, int x, int ty) {
    if (ty <= 2) return (x >= 5 && x <= 10) ? c[0] : kClear;
    if (ty == 3 || ty == 13) return (x >= 3 && x <= 12) ? c[0] : kClear;
    if (ty > 13) return kClear;
    if (x == 3 || x == 12) return c[0];
    return (x > 3 && x < 12) ? c[1] : kClear;
}

Color32 CactusSide(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    // Tested before the ribs, so spots can also interrupt them.
    if (H(seed, x, ty) % 23 == 0) return c[2];
    return x % 4 == 1 ? c[1] : c[0];
}

Color32 CactusTop(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    if (x == 0 || x == 15 || ty == 0 || ty == 15) return c[1];
    if (x >= 6 && x <= 9 && ty >= 6 && ty <= 9) return c[2];
    return H(seed, x, ty) % 7 == 0 ? c[1] : c[0];
}

Color32 Ice(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    if (x + ty < 5) return c[2];
    if ((x + ty) % 11 == 0 && H(seed, x, ty) % 3 != 0) return c[1];
    // Adding 16 puts these lines at x - ty = -3 and 10, where the sum is 13 and 26.
    if ((x - ty + 16) % 13 == 0) return c[1];
    return c[0];
}

Color32 Cobble(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    // Stones are the cells of eight fixed points; texels nearly halfway between two are gaps.
    float d1 = 1e9f, d2 = 1e9f;
    int nearest = 0;
    for (int i = 0; i < 8; ++i) {
        // The points depend on the seed and i alone, so all texels of a tile measure against the
        // same eight.
        const float px = static_cast<float>(H(seed, i, 100) % 16), py = static_cast<float>(H(seed, i, 200) % 16);
        // Copies of the point one tile away in each direction let stones continue across opposite
        // edges: for x = 0, a point at 15 also counts at -1.
        for (int wx = -16; wx <= 16; wx += 16)
            for (int wy = -16; wy <= 16; wy += 16) {
                const float dx = static_cast<float>(x) - (px + static_cast<float>(wx));
                const float dy = static_cast<float>(ty) - (py + static_cast<float>(wy));
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) {
                    // The old nearest distance must move to d2 before d1 is overwritten, or the
                    // gap test loses the runner-up.
                    d2 = d1;
                    d1 = d;
                    nearest = i;
                } else if (d < d2) {
                    d2 = d;
                }
            }
    }
    if (d2 - d1 < 1.0f) return c[1];
    return nearest % 3 == 0 ? c[2] : c[0];
}

Color32 Ore(const std::vector<Color32>& c, uint32_t seed, int x, int ty) {
    // A 3 x 3 block is ore for one hash in five, and about a third of its texels stay rock for a
    // ragged edge. The 50 keeps block draws apart from texel draws, whose rows end at 15.
    if (H(seed, x / 3, ty / 3 + 50) % 5 == 0 && H(seed, x, ty) % 3 != 0) return c[2];
    return H(seed, x, ty) % 6 == 0 ? c[1] : c[0];
}

struct Pattern {
    std::string_view name;
    // One more than the highest index fn reads, e.g. 4 for grass_side, which reads c[3]. It must
    // follow any change to fn.
    int colors;
    PatternFn fn;
};

constexpr Pattern kPatterns[] = {
    {"speckle", 3, Speckle},      {"grass_side", 4, GrassSide},   {"bricks", 3, Bricks},
    {"planks", 3, Planks},        {"log_side", 2, LogSide},       {"log_top", 3, LogTop},
    {"leaves", 2, Leaves},        {"glass", 2, Glass},            {"flower", 3, Flower},
    {"tall_grass", 2, TallGrass}, {"water", 2, Water},            {"lamp", 3, Lamp},
    {"lantern", 2, Lantern},      {"cactus_side", 3, CactusSide}, {"cactus_top", 3, CactusTop},
    {"ice", 3, Ice},              {"cobble", 3, Cobble},          {"ore", 3, Ore},
};

const Pattern* FindPattern(std::string_view name) {
    for (const Pattern& p : kPatterns)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

int TilePainter::ColorCount(std::string_view pattern) {
    const Pattern* p = FindPattern(pattern);
    return p ? p->colors : 0;
}

void TilePainter::Paint(Texture2D& texture, int x0, int y0, const TileStyle& style, uint32_t seed) {
    const Pattern* p = FindPattern(style.pattern);
    // An unknown name or too few colours leaves the texture untouched; surplus colours are
    // ignored.
    if (!p || static_cast<int>(style.colors.size()) < p->colors) return;
    for (int ty = 0; ty < kSize; ++ty)
        for (int x = 0; x < kSize; ++x)
            texture.SetPixel32(x0 + x, y0 + (kSize - 1 - ty), p->fn(style.colors, seed, x, ty));
}

uint32_t TilePainter::Hash(uint32_t seed, int x, int y) {
    // Unsigned arithmetic makes negative coordinates, such as GrassSide's row -1, and overflowing
    // products wrap in a defined way.
    uint32_t h = seed ^ (static_cast<uint32_t>(x) * 0x9E3779B1u) ^ (static_cast<uint32_t>(y) * 0x85EBCA77u);
    // The shifts fold high bits into the low ones, which the patterns' small remainders depend on.
    // Changing a constant here changes the hashed patterns.
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
