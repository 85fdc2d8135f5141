// BlockCatalogue.cpp -- reading the catalogue file, painting the atlases and making the block types.
#include "world/BlockCatalogue.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "world/BlockSet.h"
#include "world/Cactus.h"
#include "world/CatalogueError.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"
#include "world/TilePainter.h"
#include "world/TileStyle.h"

namespace {

using nlohmann::json;

// Where in the file a problem lies, for the one-line message "file: entry: problem".
struct Where {
    // Held by reference, so the string must outlive this object; the functions below pass on their
    // own file parameter.
    const std::string& file;
    std::string entry;

    // Being noreturn lets ParseBlend end on a call to it without a return value, and lets code
    // after a failed check rely on that check, as TileRect does when it dereferences its pointer.
    [[noreturn]] void Fail(const std::string& problem) const;
};

// Joins the parts of a message into one text.
std::string Text(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out.append(p);
    return out;
}

void Where::Fail(const std::string& problem) const { throw CatalogueError(Text({file, ": ", entry, ": ", problem})); }

std::string Quoted(std::string_view s) { return Text({"\"", s, "\""}); }

// Called before the entry has been validated, so it tests every step itself. An entry that is no
// object, or has no text as its name, is identified by its zero-based index alone.
std::string EntryName(std::string_view what, const json& item, size_t index) {
    if (item.is_object() && item.contains("name") && item["name"].is_string())
        return Text({what, " ", Quoted(item["name"].get<std::string>()), " (entry ", std::to_string(index), ")"});
    return Text({what, " entry ", std::to_string(index)});
}

const json& Field(const Where& at, const json& item, const char* key) {
    // The test has to precede the lookup, because operator[] on a const json object requires the
    // key to be present.
    if (!item.contains(key)) at.Fail(Text({"missing ", Quoted(key)}));
    return item[key];
}

std::string StringField(const Where& at, const json& item, const char* key) {
    const json& v = Field(at, item, key);
    if (!v.is_string() || v.get<std::string>().empty()) at.Fail(Text({Quoted(key), " must be a non-empty text"}));
    return v.get<std::string>();
}

int IntField(const Where& at, const json& item, const char* key, int lo, int hi) {
    const json& v = Field(at, item, key);
    // The range is tested on a long long before narrowing: 4294967297 is refused here, whereas a
    // direct conversion to int could cut it down to 1. A value written as 3.0 is refused too, as
    // it is not stored as an integer.
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
        at.Fail(Text({Quoted(key), " must be a whole number from ", std::to_string(lo), " to ", std::to_string(hi)}));
    return v.get<int>();
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool ParseColor(const std::string& text, Color32& out) {
    // Both accepted lengths are odd, one sign plus six or eight digits, so the loop below always
    // finds whole pairs and i / 2 stays inside the four channels.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha starts at 255, so the six-digit form gives an opaque colour.
    uint8_t channel[4] = {0, 0, 0, 255};
    // For "#ff8000" i takes the values 0, 2 and 4, which read the pairs ff, 80 and 00 into
    // channels 0, 1 and 2 as 255, 128 and 0.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        channel[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color32(channel[0], channel[1], channel[2], channel[3]);
    return true;
}

// 32-bit FNV-1a over the bytes of the name. Unlike std::hash, it gives the same seed on every
// platform and run; the cast to uint8_t keeps bytes above 127 from being sign-extended where char
// is signed. A change here changes the seed of the painted tiles.
uint32_t NameSeed(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ static_cast<uint8_t>(ch)) * 16777619u;
    return h;
}

// An explicit blend wins over the default taken from the alpha flag. It affects the material
// alone: the flag, which blocks copy in Init, stays as it was read.
BlendMode ParseBlend(const Where& at, const json& item, bool alpha) {
    if (!item.contains("blend")) return alpha ? BlendMode::Cutout : BlendMode::Opaque;
    const std::string blend = StringField(at, item, "blend");
    if (blend == "opaque") return BlendMode::Opaque;
    if (blend == "cutout") return BlendMode::Cutout;
    if (blend == "transparent") return BlendMode::Transparent;
    at.Fail(Text({"unknown blend ", Quoted(blend), " (expected opaque, cutout or transparent)"}));
}

// Fills the gutter around the tile whose bottom-left texel is (x0, y0) with copies of the tile's
// edge texels, the corners with its corner texels. A face's texture coordinates run exactly to its
// tile's edge, so a point sample in a pixel on that edge may land past it (by a rounding error,
// or further on a face seen edge-on under multisampling); it then reads the tile's own edge
// instead of the neighbouring tile or an unused, transparent cell.
void FrameTile(Texture2D& texture, int x0, int y0) {
    constexpr int size = TilePainter::kSize, gutter = BlockCatalogue::kTileGutter;
    // Maps a gutter position to the nearest texel of the tile: with a size of 16, -3 becomes 0 and
    // 18 becomes 15. Clamping x and y separately is what gives the corners their corner texel.
    auto clamp = [](int v) { return v < 0 ? 0 : (v >= size ? size - 1 : v); };
    for (int y = -gutter; y < size + gutter; ++y)
        for (int x = -gutter; x < size + gutter; ++x) {
            if (x >= 0 && x < size && y >= 0 && y < size) continue;
            texture.SetPixel32(x0 + x, y0 + y, texture.GetPixel32(x0 + clamp(x), y0 + clamp(y)));
        }
}

// An atlas with the texture rectangle of each of its tiles by name.
struct LoadedAtlas {
    Atlas* atlas = nullptr;
    std::vector<std::pair<std::string, Rect>> tiles;

    const Rect* Find(std::string_view name) const {
        // The result points into the vector, so it is valid only until another tile is added.
        for (const auto& [n, r] : tiles)
            if (n == name) return &r;
        return nullptr;
    }
};

// Validates one atlas entry, paints its tiles into a new texture and passes ownership out through
// the last parameter. The returned value holds a plain pointer to the same atlas, so it is usable
// only while the new owner keeps the atlas. The out parameter is assigned at the end, so a failure
// leaves it untouched.
LoadedAtlas ReadAtlas(const std::string& file, const json& item, size_t index, std::unique_ptr<Atlas>& out) {
    const Where at{file, EntryName("atlas", item, index)};
    if (!item.is_object()) at.Fail("must be an object");
    auto atlas = std::make_unique<Atlas>();
    atlas->name = StringField(at, item, "name");
    // With 64 cells of 24 texels the image is at most 1536 texels on a side.
    atlas->width = IntField(at, item, "width", 1, 64);
    atlas->height = IntField(at, item, "height", 1, 64);
    // Read before the material is made, because ParseBlend takes its default from this flag.
    if (item.contains("alpha")) {
        if (!item["alpha"].is_boolean()) at.Fail(Text({Quoted("alpha"), " must be true or false"}));
        atlas->alpha = item["alpha"].get<bool>();
    }
    auto material = Material::Create(ShaderKind::VoxelLight, ParseBlend(at, item, atlas->alpha));
    material->name = atlas->name;
    constexpr int cell = BlockCatalogue::kTileCellPixels;
    auto texture = std::make_shared<Texture2D>(atlas->width * cell, atlas->height * cell);
    texture->name = atlas->name;
    texture->filterMode = FilterMode::Point;
    // A tile never continues at the far side of the image.
    texture->wrapMode = TextureWrapMode::Clamp;

    const json& tiles = Field(at, item, "tiles");
    if (!tiles.is_array()) at.Fail(Text({Quoted("tiles"), " must be a list"}));
    // A shorter list is accepted and leaves the last cells unpainted. A longer one would run off
    // the image: in a 2 x 2 grid, tile 4 would fall in row 2 and get y0 = -1 * 24 + 4 = -20.
    if (tiles.size() > static_cast<size_t>(atlas->width) * static_cast<size_t>(atlas->height))
        at.Fail(Text({std::to_string(tiles.size()), " tiles do not fit in ", std::to_string(atlas->width), " x ",
                      std::to_string(atlas->height)}));
    LoadedAtlas loaded;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const json& tile = tiles[i];
        const Where tileAt{file, Text({at.entry, ", ", EntryName("tile", tile, i)})};
        if (!tile.is_object()) tileAt.Fail("must be an object");
        const std::string name = StringField(tileAt, tile, "name");
        // Find returns the first match, so a second tile of the same name could never be reached
        // by a block.
        if (loaded.Find(name)) tileAt.Fail("a tile of that name is already in this atlas");
        TileStyle style;
        style.pattern = StringField(tileAt, tile, "pattern");
        // Zero is read as "no such pattern", so each usable pattern has to ask for at least one
        // colour.
        const int needed = TilePainter::ColorCount(style.pattern);
        if (needed == 0) tileAt.Fail(Text({"unknown pattern ", Quoted(style.pattern)}));
        const json& colors = Field(tileAt, tile, "colors");
        // Colours beyond the needed number are allowed; they are parsed like the others and passed
        // to the painter in the style.
        if (!colors.is_array() || static_cast<int>(colors.size()) < needed)
            tileAt.Fail(Text({Quoted("colors"), " must list at least ", std::to_string(needed), " colours"}));
        for (const json& c : colors) {
            Color32 color;
            if (!c.is_string() || !ParseColor(c.get<std::string>(), color))
                tileAt.Fail(Text({"colour ", c.dump(), " is not #rrggbb or #rrggbbaa"}));
            style.colors.push_back(color);
        }
        // Tiles fill the grid row by row from the top. In a 4 x 2 atlas tile 5 gets column 1 and
        // row 1, so x0 = 24 + 4 = 28 and, that row being the lowest, y0 = 0 + 4 = 4.
        const int col = static_cast<int>(i) % atlas->width, row = static_cast<int>(i) / atlas->width;
        // Row 0 of the layout is the top of the image; texture coordinates start at the bottom.
        const int x0 = col * cell + BlockCatalogue::kTileGutter;
        const int y0 = (atlas->height - 1 - row) * cell + BlockCatalogue::kTileGutter;
        // The seed comes from the names and not from the position, so moving a tile within the
        // list keeps its seed, while renaming the tile or its atlas changes the text it is made
        // from.
        TilePainter::Paint(*texture, x0, y0, style, NameSeed(Text({atlas->name, "/", name})));
        // Has to follow Paint, since it copies the finished edge texels.
        FrameTile(*texture, x0, y0);
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        loaded.tiles.emplace_back(name, Rect(static_cast<float>(x0) / tw, static_cast<float>(y0) / th,
                                             static_cast<float>(TilePainter::kSize) / tw,
                                             static_cast<float>(TilePainter::kSize) / th));
    }
    texture->Apply();
    material->mainTexture = std::move(texture);
    atlas->material = std::move(material);
    // Taken before the move below, which leaves the local pointer null.
    loaded.atlas = atlas.get();
    out = std::move(atlas);
    return loaded;
}

// Searches the block's own atlas only, as a block refers to a single atlas; a tile of that name in
// another atlas does not count.
Rect TileRect(const Where& at, const LoadedAtlas& atlas, const json& item, const char* key) {
    const std::string tile = StringField(at, item, key);
    const Rect* r = atlas.Find(tile);
    if (!r) at.Fail(Text({"atlas ", Quoted(atlas.atlas->name), " has no tile ", Quoted(tile)}));
    return *r;
}

std::unique_ptr<Block> MakeCube(const Where& at, const LoadedAtlas& atlas, const json& item) {
    const json& tiles = Field(at, item, "tiles");
    if (!tiles.is_object()) at.Fail(Text({Quoted("tiles"), " must be an object of side names"}));
    auto side = [&](const char* key, bool isSide) {
        // The exact side name wins, then "sides" for the four upright faces, then "all". With "up"
        // and "all" given, the top takes the first and the other five faces the second. Top and
        // bottom skip "sides", so a cube that lists only "sides" fails at "up".
        const char* use = tiles.contains(key) ? key : (isSide && tiles.contains("sides") ? "sides" : "all");
        // Checked here so that the message names the side that lacks a tile; TileRect would report
        // the fallback key "all" as missing.
        if (!tiles.contains(use)) at.Fail(Text({"no tile for side ", Quoted(key)}));
        return TileRect(at, atlas, tiles, use);
    };
    auto cube = std::make_unique<Cube>();
    cube->forward = side("forward", true);
    cube->back = side("back", true);
    cube->right = side("right", true);
    cube->left = side("left", true);
    cube->up = side("up", false);
    cube->down = side("down", false);
    return cube;
}

// Makes the object of the class that the kind names and fills its rectangles. The alpha flag and
// both indices keep their defaults here, until Parse calls Init on the finished list.
std::unique_ptr<Block> ReadBlock(const std::string& file, const json& item, size_t index,
                                 const std::vector<LoadedAtlas>& atlases) {
    const Where at{file, EntryName("block", item, index)};
    if (!item.is_object()) at.Fail("must be an object");
    const std::string name = StringField(at, item, "name");
    const std::string kind = StringField(at, item, "kind");
    // Refusing other kinds here lets the last else below stand for Cactus without a test. A new
    // kind needs its name in this condition and a branch of its own, or it would be built as a
    // cactus.
    if (kind != "Cube" && kind != "Cross" && kind != "Cactus" && kind != "Fluid")
        at.Fail(Text({"unknown kind ", Quoted(kind), " (expected Cube, Cross, Cactus or Fluid)"}));
    const std::string atlasName = StringField(at, item, "atlas");
    const LoadedAtlas* atlas = nullptr;
    // No early exit is needed: Parse has already refused atlases that share a name, so at most one
    // matches.
    for (const LoadedAtlas& a : atlases)
        if (a.atlas->name == atlasName) atlas = &a;
    if (!atlas) at.Fail(Text({"unknown atlas ", Quoted(atlasName)}));

    std::unique_ptr<Block> block;
    if (kind == "Cube") {
        block = MakeCube(at, *atlas, item);
    } else if (kind == "Cross") {
        auto cross = std::make_unique<Cross>();
        cross->face = TileRect(at, *atlas, item, "tile");
        block = std::move(cross);
    } else if (kind == "Fluid") {
        auto fluid = std::make_unique<Fluid>();
        fluid->face = TileRect(at, *atlas, item, "tile");
        block = std::move(fluid);
    } else {
        auto cactus = std::make_unique<Cactus>();
        cactus->side = TileRect(at, *atlas, item, "side");
        cactus->slice = TileRect(at, *atlas, item, "slice");
        block = std::move(cactus);
    }
    block->name = name;
    block->atlas = atlas->atlas;
    // The light is optional and defaults to 0. A value outside 0 to 15 is reported by IntField, so
    // the clamp in SetLight never alters a catalogue value.
    block->SetLight(item.contains("light") ? IntField(at, item, "light", 0, 15) : 0);
    return block;
}

}  // namespace

std::unique_ptr<BlockCatalogue> BlockCatalogue::Load(const std::string& path) {
    // Binary mode hands the bytes to the parser without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CatalogueError(Text({path, ": cannot be read"}));
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Works in a fixed order: atlases, then blocks, which look up their atlas by name, then the
// indices, which need both lists complete. An exception on the way destroys the partly built
// catalogue through its unique_ptr, so a caller gets a whole catalogue or none.
std::unique_ptr<BlockCatalogue> BlockCatalogue::Parse(const std::string& text, const std::string& file) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // A number beyond the range of a double is an out_of_range error, not a parse_error.
        throw CatalogueError(Text({file, ": malformed catalogue: ", e.what()}));
    }
    const Where top{file, "catalogue"};
    if (!root.is_object()) top.Fail("must be an object with \"atlases\" and \"blocks\"");
    const json& atlasList = Field(top, root, "atlases");
    const json& blockList = Field(top, root, "blocks");
    if (!atlasList.is_array()) top.Fail(Text({Quoted("atlases"), " must be a list"}));
    if (!blockList.is_array()) top.Fail(Text({Quoted("blocks"), " must be a list"}));

    auto catalogue = std::make_unique<BlockCatalogue>();
    std::vector<LoadedAtlas> loaded;
    for (size_t i = 0; i < atlasList.size(); ++i) {
        std::unique_ptr<Atlas> atlas;
        LoadedAtlas a = ReadAtlas(file, atlasList[i], i, atlas);
        for (const LoadedAtlas& other : loaded)
            if (other.atlas->name == a.atlas->name)
                Where{file, EntryName("atlas", atlasList[i], i)}.Fail("an atlas of that name is already listed");
        loaded.push_back(std::move(a));
        // Growing this vector moves the unique_ptrs and not the atlases, so the plain pointers
        // kept in the loaded list stay valid.
        catalogue->atlases_.push_back(std::move(atlas));
    }
    for (size_t i = 0; i < blockList.size(); ++i)
        catalogue->blocks_.push_back(ReadBlock(file, blockList[i], i, loaded));

    // The values a block holds until a block set initialises it: those of a set that lists the
    // whole catalogue in order.
    BlockSet whole;
    // The set must be filled before the first Init, which searches its atlas list. It may be a
    // local, because Init copies indices out of it and keeps no reference to the set.
    catalogue->FillBlockSet(whole);
    for (size_t i = 0; i < catalogue->blocks_.size(); ++i) catalogue->blocks_[i]->Init(whole, static_cast<int32_t>(i));
    return catalogue;
}

std::string BlockCatalogue::DefaultPath() { return Text({BLOCKWILD_CONTENT_DIR, "/blocks.json"}); }

const BlockCatalogue& BlockCatalogue::Default() {
    // The language runs this initialiser once, even when several threads make the first call
    // together. If Load throws, the variable counts as uninitialised and the next call tries
    // again.
    static const std::unique_ptr<BlockCatalogue> catalogue = Load(DefaultPath());
    return *catalogue;
}

// Hands out plain pointers to assets the catalogue goes on owning. Keeping the catalogue order
// makes positions in the set agree with the indices given by Parse; the blocks themselves are not
// initialised again here.
void BlockCatalogue::FillBlockSet(BlockSet& set) const {
    set.atlases.clear();
    for (const auto& a : atlases_) set.atlases.push_back(a.get());
    set.blockSet.clear();
    for (const auto& b : blocks_) set.blockSet.push_back(b.get());
}
