// SkinAssets.cpp -- palettes and patterns of the six skins.
#include "scenes/SkinAssets.h"

#include <string>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"

namespace {

// Paints each skin as a small texture from a palette row and a shirt pattern. Paint fills
// horizontal bands from the boots up, asks PatternTexel for each shirt texel, then draws the face
// over the skin band. Textures keeps one painted set, and PlayerMaterial is a single shared
// material that starts with the first of them, so a change to its texture shows wherever it is
// used.
struct Palette {
    Color32 hair, skin, shirt, trim, trousers;
    // 0 plain, 1 horizontal stripes, 2 vertical stripes, 3 checks, 4 diagonal, 5 belt and collar.
    int pattern;
};

// Colours follow the field order: hair, skin, shirt, trim, trousers.
constexpr Palette kPalettes[SkinAssets::kCount] = {
    {{70, 44, 24, 255}, {236, 196, 160, 255}, {52, 120, 200, 255}, {240, 240, 240, 255}, {48, 52, 90, 255}, 0},
    {{230, 200, 90, 255}, {244, 210, 178, 255}, {210, 60, 50, 255}, {250, 220, 60, 255}, {70, 70, 70, 255}, 1},
    {{30, 30, 34, 255}, {160, 110, 76, 255}, {60, 160, 80, 255}, {20, 90, 40, 255}, {120, 84, 50, 255}, 2},
    {{150, 60, 30, 255}, {230, 180, 140, 255}, {240, 150, 40, 255}, {120, 60, 20, 255}, {40, 40, 120, 255}, 3},
    {{200, 200, 210, 255}, {110, 76, 54, 255}, {140, 70, 180, 255}, {230, 200, 250, 255}, {30, 30, 30, 255}, 4},
    {{90, 60, 130, 255}, {250, 224, 196, 255}, {230, 230, 230, 255}, {200, 40, 90, 255}, {70, 110, 160, 255}, 5},
};

// True picks the trim colour, false the shirt colour. Here y counts from the shirt's bottom row, 0
// to 11, so pattern 5 colours just the lowest and highest rows. For checks, (4, 0) gives 1, the
// shirt, and (4, 4) gives 2, the trim.
bool PatternTexel(int pattern, int x, int y) {
    switch (pattern) {
        case 1: return (y / 2) % 2 == 0;
        case 2: return (x / 3) % 2 == 0;
        case 3: return ((x / 4) + (y / 4)) % 2 == 0;
        case 4: return ((x + y) / 3) % 2 == 0;
        case 5: return y == 0 || y == 11;
        default: return false;
    }
}

}  // namespace

std::shared_ptr<Texture2D> SkinAssets::Paint(int index) {
    // Wraps any index into the table, negative ones too: 7 gives 1, and -1 gives (-1 + 6) % 6 = 5.
    const Palette& p = kPalettes[((index % kCount) + kCount) % kCount];
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    t->name = "Skin " + std::to_string(index + 1);
    t->filterMode = FilterMode::Point;
    // Rows from the bottom: boots 0-2, trousers 3-11, shirt 12-23, face 24-28, hair 29-31.
    t->FillRect(0, 0, kSize, 3, Color32(40, 30, 24, 255));
    t->FillRect(0, 3, kSize, 9, p.trousers);
    for (int y = 12; y < 24; ++y)
        for (int x = 0; x < kSize; ++x) t->SetPixel32(x, y, PatternTexel(p.pattern, x, y - 12) ? p.trim : p.shirt);
    t->FillRect(0, 24, kSize, 5, p.skin);
    t->FillRect(0, 29, kSize, 3, p.hair);
    // Eyes and mouth on the front half (u 0-0.5), so a turning body shows a face on one side.
    t->FillRect(4, 26, 2, 2, Color32(20, 20, 30, 255));
    t->FillRect(10, 26, 2, 2, Color32(20, 20, 30, 255));
    t->FillRect(6, 24, 4, 1, Color32(150, 60, 60, 255));
    t->Apply();
    return t;
}

const std::array<std::shared_ptr<Texture2D>, SkinAssets::kCount>& SkinAssets::Textures() {
    // Painted once, on the first call; later callers share the same textures.
    static const std::array<std::shared_ptr<Texture2D>, kCount> textures = [] {
        std::array<std::shared_ptr<Texture2D>, kCount> a;
        for (int i = 0; i < kCount; ++i) a[i] = Paint(i);
        return a;
    }();
    return textures;
}

const std::shared_ptr<Material>& SkinAssets::PlayerMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto m = Material::Create(ShaderKind::Standard);
        m->name = "Player";
        m->mainTexture = Textures()[0];
        return m;
    }();
    return material;
}
