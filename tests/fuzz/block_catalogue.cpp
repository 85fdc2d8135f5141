// block_catalogue.cpp -- the block catalogue reader (content/blocks.json) and the block set it fills.
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "tests/fuzz/CatalogueParse.h"
#include "tests/fuzz/FuzzTarget.h"
#include "world/Atlas.h"
#include "world/Block.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"

namespace {

// What a catalogue may make its atlas images take, all together: one atlas of the largest size
// (64 x 64 tiles of 24 x 24 texels). The texels are sized from the text, so a few bytes of it
// must never ask for more.
constexpr size_t kMaxCatalogueTexels = size_t{64} * 64 * BlockCatalogue::kTileCellPixels * BlockCatalogue::kTileCellPixels;

bool InUnitSquare(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && r.x >= 0.0f && r.y >= 0.0f && r.width > 0.0f &&
           r.height > 0.0f && r.x + r.width <= 1.0f + 1e-6f && r.y + r.height <= 1.0f + 1e-6f;
}

}  // namespace

BLOCKWILD_FUZZ_TARGET(block_catalogue) {
    fuzz::QuietLog();
    const auto catalogue = fuzz::ParseCatalogue(BlockCatalogue::Parse, fuzz::Text(data, size), "blocks.json");
    if (!catalogue) return 0;
    size_t texels = 0;
    for (const auto& atlas : catalogue->GetAtlases()) {
        FUZZ_CHECK(atlas->material && atlas->material->mainTexture, "every atlas has its image");
        texels += static_cast<size_t>(atlas->material->mainTexture->width()) *
                  static_cast<size_t>(atlas->material->mainTexture->height());
    }
    FUZZ_CHECK(texels <= kMaxCatalogueTexels, "atlas images stay within the catalogue bound");

    // The scene's block set lists the catalogue and initialises every block from it.
    BlockSet set;
    catalogue->FillBlockSet(set);
    const int atlases = static_cast<int>(set.atlases.size());
    for (size_t i = 0; i < set.blockSet.size(); ++i) {
        Block* b = set.blockSet[i];
        b->Init(set, static_cast<int32_t>(i));
        FUZZ_CHECK(b->GetAtlasID() >= 0 && b->GetAtlasID() < atlases, "a block's atlas is one of the set's");
        FUZZ_CHECK(b->GetLight() <= 15, "a block's light is a light level");
        FUZZ_CHECK(InUnitSquare(b->GetPreviewFace()), "a block's preview lies inside its atlas image");
        FUZZ_CHECK(set.GetBlock(b->name) != nullptr, "a block is found by its name");
    }
    (void)set.GetMaterials(atlases);
    return 0;
}
