// BlockCatalogueTest.cpp -- the game's catalogue, tile placement in atlases and clear load errors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"
#include "world/BlockCatalogue.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"
#include "world/Cactus.h"
#include "world/CatalogueError.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"

namespace {

// Checks how catalogue JSON becomes blocks, atlases and textures, with the game's default
// catalogue and with small texts written inline. The default catalogue is held to broad promises,
// such as names that must exist, tiles that must differ and edges that must not bleed, so content
// can grow without changing the tests. Inline texts go through Parse, where exact rectangles,
// texels and error messages can be stated. Bad input is expected to surface as a CatalogueError.
// TileTexels turns a tile's texture rectangle back into its 16 x 16 texels, leaving out the frame
// around it.
std::vector<Color32> TileTexels(const Texture2D& t, const Rect& uv) {
    // The rectangle holds fractions of the texture, so the product can fall just short of a whole
    // texel. Adding 0.5 before the cast rounds to the nearest one: 17.9999 becomes 18, where a
    // plain cast would give 17.
    const int x0 = static_cast<int>(uv.x * static_cast<float>(t.width()) + 0.5f);
    const int y0 = static_cast<int>(uv.y * static_cast<float>(t.height()) + 0.5f);
    std::vector<Color32> out;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) out.push_back(t.GetPixel32(x0 + x, y0 + y));
    return out;
}

}  // namespace

TEST(BlockCatalogue, GameCatalogueHoldsEveryLookedUpName) {
    const BlockCatalogue& c = BlockCatalogue::Default();
    BlockSet set;
    // The set receives pointers to blocks that the catalogue keeps, so the catalogue must outlive
    // it; the default one does.
    c.FillBlockSet(set);
    for (const char* name : {"Water", "Grass", "Dirt", "Sand", "Stone", "Snow", "Ice", "Wood", "Leaves"})
        EXPECT_NE(set.GetBlock(name), nullptr) << name;
    EXPECT_TRUE(BlockData(set.GetBlock("Water")).IsFluid());
    // Several blocks may share a name as variants, and GetBlocks returns all of them where
    // GetBlock returns one.
    EXPECT_GE(set.GetBlocks("Wood").size(), 2u);
    EXPECT_GE(set.GetBlocks("Leaves").size(), 2u);
    EXPECT_GE(set.GetAtlases().size(), 3u);
    EXPECT_GE(set.GetCount(), 20);

    int brightest = 0, dimmer = 0, crosses = 0, cacti = 0, alphaCubes = 0;
    for (int32_t i = 0; i < set.GetCount(); ++i) {
        Block* b = set.GetBlock(i);
        EXPECT_GE(b->GetAtlasID(), 0) << b->name;   // every block can be meshed
        // A block's id is its position in the set, so code that stores ids depends on the order in
        // which the catalogue lists its blocks.
        EXPECT_EQ(b->blockId, i) << b->name;
        if (b->GetLight() == 15) ++brightest;
        // Levels 2 to 14 count as dim lamps. Level 1 is left out because it is the minimum a dark
        // cell reads, so it makes no visible lamp.
        if (b->GetLight() > 1 && b->GetLight() < 15) ++dimmer;
        if (dynamic_cast<Cross*>(b)) ++crosses;
        if (dynamic_cast<Cactus*>(b)) ++cacti;
        if (dynamic_cast<Cube*>(b) && b->IsAlpha()) ++alphaCubes;
    }
    EXPECT_GE(brightest, 1);
    EXPECT_GE(dimmer, 1);
    EXPECT_GE(crosses, 2);
    EXPECT_GE(cacti, 1);
    EXPECT_GE(alphaCubes, 2);   // glass and leaves
    // The pointer is tested first, so a missing block fails the expectation instead of being
    // dereferenced.
    EXPECT_TRUE(set.GetBlock("Glass") && set.GetBlock("Glass")->IsAlpha());
}

TEST(BlockCatalogue, EveryTileOfTheGameAtlasesHasItsOwnPattern) {
    const BlockCatalogue& c = BlockCatalogue::Default();
    for (const auto& atlas : c.GetAtlases()) {
        // Fatal on purpose: the texture is dereferenced on the next line.
        ASSERT_TRUE(atlas->material && atlas->material->mainTexture) << atlas->name;
        const Texture2D& t = *atlas->material->mainTexture;
        // The image is measured in cells, which are larger than the tiles because each includes
        // the frame around its tile.
        EXPECT_EQ(t.width(), atlas->width * BlockCatalogue::kTileCellPixels);
        EXPECT_EQ(t.height(), atlas->height * BlockCatalogue::kTileCellPixels);
        std::set<std::string> seen;   // tile texels as bytes (a byte string compares fastest)
        std::set<std::string> rects;
        for (const auto& b : c.GetBlocks()) {
            // Tiles are compared within one atlas at a time, so two atlases may hold the same
            // picture.
            if (b->atlas != atlas.get()) continue;
            std::vector<Rect> faces{b->GetPreviewFace()};
            // A cube brings its forward, up and down rectangles into the comparison; other kinds
            // bring the one preview face.
            if (const auto* cube = dynamic_cast<const Cube*>(b.get())) faces = {cube->forward, cube->up, cube->down};
            for (const Rect& r : faces) {
                // The lower left corner is enough to identify a tile, since the tiles of an atlas
                // share one size.
                const std::string key = std::to_string(r.x) + "," + std::to_string(r.y);
                // Positions are filtered before texels are compared. Without this, grass and dirt
                // using the same dirt tile would be reported as a repeated pattern, although it is
                // one tile used twice.
                if (!rects.insert(key).second) continue;   // a tile shared by two sides or blocks
                const auto texels = TileTexels(t, r);
                std::string bytes;
                // Four bytes per texel make a key of 16 * 16 * 4 = 1024 bytes, and two tiles clash
                // only if every channel of every texel matches.
                for (const Color32& px : texels)
                    for (uint8_t channel : {px.r, px.g, px.b, px.a}) bytes.push_back(static_cast<char>(channel));
                EXPECT_TRUE(seen.insert(bytes).second) << b->name << " repeats another tile of " << atlas->name;
            }
        }
    }
}

TEST(BlockCatalogue, APointSampleJustPastATileEdgeReadsThatTilesEdge) {
    // Face texture coordinates end exactly on their tile's edge; a sample that rounds past it,
    // up to half a texel, must still show the tile (stone once showed the ice tile's blue there,
    // taken from the far side of the atlas).
    const BlockCatalogue& c = BlockCatalogue::Default();
    // Counts the comparisons, so that a catalogue without blocks can't pass by checking nothing.
    int edges = 0;
    for (const auto& b : c.GetBlocks()) {
        const Texture2D& t = *b->atlas->material->mainTexture;
        // The size of one texel in texture coordinates, taken separately for each axis because an
        // atlas need not be square.
        const float du = 1.0f / static_cast<float>(t.width()), dv = 1.0f / static_cast<float>(t.height());
        std::vector<Rect> faces{b->GetPreviewFace()};
        if (const auto* cube = dynamic_cast<const Cube*>(b.get()))
            faces = {cube->forward, cube->back, cube->right, cube->left, cube->up, cube->down};
        for (const Rect& r : faces) {
            // Walks along the edges through texel centres: k = 0 gives 0.5 texel from the corner,
            // k = 1 gives 1.5. The same k serves v on the left and right edges and u on the bottom
            // and top ones.
            for (int k = 0; k < BlockCatalogue::kTilePixels; ++k) {
                const float u = r.x + (static_cast<float>(k) + 0.5f) * du;
                const float v = r.y + (static_cast<float>(k) + 0.5f) * dv;
                // Half a texel outside an edge is the centre of the neighbouring frame texel, and
                // half a texel inside is the centre of the tile's own edge texel. Equal colours
                // there mean that the frame repeats the tile's border.
                const float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
                // (outside, inside) pairs on the four edges
                const std::pair<Vector2, Vector2> pairs[] = {
                    {{left - 0.5f * du, v}, {left + 0.5f * du, v}},
                    {{right + 0.5f * du, v}, {right - 0.5f * du, v}},
                    {{u, bottom - 0.5f * dv}, {u, bottom + 0.5f * dv}},
                    {{u, top + 0.5f * dv}, {u, top - 0.5f * dv}},
                    {{right, v}, {right - 0.5f * du, v}},   // exactly on the edge
                    {{u, top}, {u, top - 0.5f * dv}},
                };
                for (const auto& [out, in] : pairs) {
                    ++edges;
                    // Fatal, so a broken frame reports its first bad sample and not one failure
                    // for every texel along every edge.
                    ASSERT_EQ(t.GetPixelBilinear(out.x, out.y), t.GetPixelBilinear(in.x, in.y))
                        << b->name << " at (" << out.x << ", " << out.y << ") of " << b->atlas->name;
                }
            }
        }
    }
    EXPECT_GT(edges, 0);
}

TEST(BlockCatalogue, TilesFillTheAtlasRowByRowFromTheTop) {
    // Each tile lists one colour three times, so its speckle is uniform and any texel in it has a
    // known value. Three tiles in four cells put red top left, green top right and blue bottom
    // left, and leave the bottom right cell empty. The blue's alpha of hex 80 is 128.
    const std::string text = R"({
      "atlases": [{"name": "A", "width": 2, "height": 2, "tiles": [
        {"name": "red", "pattern": "speckle", "colors": ["#ff0000", "#ff0000", "#ff0000"]},
        {"name": "green", "pattern": "speckle", "colors": ["#00ff00", "#00ff00", "#00ff00"]},
        {"name": "blue", "pattern": "speckle", "colors": ["#0000ff80", "#0000ff80", "#0000ff80"]}]}],
      "blocks": [
        {"name": "Turned", "kind": "Cube", "atlas": "A", "light": 3,
         "tiles": {"all": "red", "sides": "green", "forward": "blue"}},
        {"name": "Pool", "kind": "Fluid", "atlas": "A", "tile": "blue"}]})";
    const auto c = BlockCatalogue::Parse(text, "small.json");
    ASSERT_EQ(c->GetBlocks().size(), 2u);
    const auto* cube = dynamic_cast<const Cube*>(c->GetBlocks()[0].get());
    ASSERT_NE(cube, nullptr);
    // Texture coordinates start at the bottom: the first row of tiles is the upper half. The
    // image is 2 x 2 cells, each a 16-texel tile inside a frame of kTileGutter texels.
    constexpr int g = BlockCatalogue::kTileGutter, cell = BlockCatalogue::kTileCellPixels;
    constexpr float size = 2.0f * cell;
    // Takes a tile's lower left texel and divides by the image size. The top left tile starts at
    // (g, cell + g): one frame in from the left, and one whole cell plus a frame up.
    auto tile = [&](int x0, int y0) { return Rect(x0 / size, y0 / size, 16.0f / size, 16.0f / size); };
    EXPECT_EQ(cube->up, tile(g, cell + g));          // "all" for the top and bottom
    EXPECT_EQ(cube->down, tile(g, cell + g));
    EXPECT_EQ(cube->back, tile(cell + g, cell + g)); // "sides"
    // The narrower key wins: "forward" over "sides", and "sides" over "all". Here "forward" is
    // blue although "sides" says green.
    EXPECT_EQ(cube->forward, tile(g, g));            // its own entry wins
    EXPECT_EQ(cube->GetLight(), 3);
    EXPECT_EQ(cube->GetAtlasID(), 0);
    // Ids follow the order of the "blocks" list, counted from 0 across all kinds.
    EXPECT_EQ(c->GetBlocks()[1]->blockId, 1);
    const Texture2D& t = *c->GetAtlases()[0]->material->mainTexture;
    ASSERT_EQ(t.width(), 2 * cell);
    EXPECT_EQ(t.GetPixel32(g + 2, cell + g + 9), Color32(255, 0, 0, 255));      // top-left tile
    EXPECT_EQ(t.GetPixel32(cell + g + 1, cell + g + 2), Color32(0, 255, 0, 255)); // top-right tile
    EXPECT_EQ(t.GetPixel32(g + 15, g), Color32(0, 0, 255, 128));                 // bottom-left tile
    EXPECT_EQ(t.GetPixel32(g + 15, 0), Color32(0, 0, 255, 128));                 // its frame below it
    EXPECT_EQ(t.GetPixel32(0, 0), Color32(0, 0, 255, 128));                      // and its corner
    // This texel is the upper left corner of the empty cell, touching the blue tile's frame on its
    // left and the green tile's frame above. Its transparency shows that neither frame spills into
    // the next cell.
    EXPECT_EQ(t.GetPixel32(cell, cell - 1), Color32(0, 0, 0, 0));                // no tile there
    EXPECT_EQ(t.GetPixel32(cell + g + 2, 5), Color32(0, 0, 0, 0));
    // The blue tile's half transparent texels don't switch the material: an atlas entry that asks
    // for nothing else stays opaque.
    EXPECT_EQ(c->GetAtlases()[0]->material->blend, BlendMode::Opaque);
}

TEST(BlockCatalogue, ABadEntryStopsLoadingWithOneMessageNamingFileAndEntry) {
    // A valid atlas of two cells with one tile, used by the block cases so that the block under
    // test is their one defect.
    const std::string atlas = R"({"name": "Terrain", "width": 2, "height": 1, "tiles": [
        {"name": "stone", "pattern": "speckle", "colors": ["#808080", "#707070", "#909090"]}]})";
    // Puts a valid "Stone" in front of the given block. The block under test is therefore at index
    // 1, which is why the messages are expected to say "entry 1".
    auto withBlock = [&](const std::string& block) {
        return R"({"atlases": [)" + atlas + R"(], "blocks": [{"name": "Stone", "kind": "Cube", "atlas": "Terrain",
            "tiles": {"all": "stone"}}, )" + block + "]}";
    };
    struct Case {
        std::string text;
        std::vector<std::string> mentions;
    };
    // Each text goes wrong in one place, and its mentions are the fragments the message must
    // contain. A light of 20 is refused here, although Block::SetLight would clamp it to 15: the
    // file is held to the range, not corrected quietly. Two tiles in a 1 x 1 atlas exceed its
    // single cell.
    const std::vector<Case> cases = {
        {R"({"atlases": [})", {"bad.json", "malformed"}},
        {withBlock(R"({"name": "Slab", "kind": "Slope", "atlas": "Terrain"})"),
         {"bad.json", "block \"Slab\" (entry 1)", "unknown kind \"Slope\""}},
        {withBlock(R"({"name": "Moss", "kind": "Cube", "atlas": "Mossy", "tiles": {"all": "stone"}})"),
         {"bad.json", "block \"Moss\" (entry 1)", "unknown atlas \"Mossy\""}},
        {withBlock(R"({"name": "Moss", "kind": "Cube", "atlas": "Terrain", "tiles": {"all": "moss"}})"),
         {"block \"Moss\"", "no tile \"moss\""}},
        {withBlock(R"({"name": "Half", "kind": "Cube", "atlas": "Terrain", "tiles": {"sides": "stone"}})"),
         {"block \"Half\"", "no tile for side \"up\""}},
        {withBlock(R"({"kind": "Cube", "atlas": "Terrain"})"), {"block entry 1", "missing \"name\""}},
        {withBlock(R"({"name": "Sun", "kind": "Cube", "atlas": "Terrain", "light": 20, "tiles": {"all": "stone"}})"),
         {"block \"Sun\"", "\"light\""}},
        {withBlock(R"({"name": "Bud", "kind": "Cross", "atlas": "Terrain"})"), {"block \"Bud\"", "missing \"tile\""}},
        {R"({"atlases": [{"name": "T", "width": 1, "height": 1, "tiles": [
            {"name": "a", "pattern": "zigzag", "colors": ["#000000"]}]}], "blocks": []})",
         {"atlas \"T\" (entry 0)", "tile \"a\" (entry 0)", "unknown pattern \"zigzag\""}},
        {R"({"atlases": [{"name": "T", "width": 1, "height": 1, "tiles": [
            {"name": "a", "pattern": "glass", "colors": ["#00000", "#000000"]}]}], "blocks": []})",
         {"tile \"a\"", "\"#00000\""}},
        {R"({"atlases": [{"name": "T", "width": 1, "height": 1, "tiles": [
            {"name": "a", "pattern": "water", "colors": ["#000000", "#000000"]},
            {"name": "b", "pattern": "water", "colors": ["#000000", "#000000"]}]}], "blocks": []})",
         {"atlas \"T\"", "2 tiles do not fit in 1 x 1"}},
        {R"({"atlases": [], "blocks": {}})", {"bad.json", "\"blocks\" must be a list"}},
        // A number beyond a double's range fails the JSON reader with another kind of error than
        // malformed text; it is refused the same way, never let through to end the game.
        {R"({"atlases": [{"name": "T", "width": 1e400}], "blocks": []})", {"bad.json", "malformed", "1e400"}},
    };
    for (const Case& c : cases) {
        try {
            BlockCatalogue::Parse(c.text, "bad.json");
            // Not fatal, so the remaining cases still run after one bad text has been accepted. An
            // exception of another type isn't caught below and fails the test as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CatalogueError& e) {
            const std::string message = e.what();
            EXPECT_EQ(message.find('\n'), std::string::npos) << message;   // one line
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(message.rfind("bad.json", 0), 0u) << message;          // the file comes first
            for (const std::string& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << message << " / " << m;
        }
    }
}

TEST(BlockCatalogue, MissingFileIsNamed) {
    try {
        BlockCatalogue::Load("/nonexistent/blocks.json");
        ADD_FAILURE() << "loaded a missing file";
    } catch (const CatalogueError& e) {
        // A file that can't be opened raises the same error type as bad content, so a caller needs
        // one handler for both.
        EXPECT_NE(std::string(e.what()).find("/nonexistent/blocks.json"), std::string::npos);
    }
}
