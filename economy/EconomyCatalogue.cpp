// EconomyCatalogue.cpp -- reading content/economy.json and checking every entry.
#include "economy/EconomyCatalogue.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "economy/Counter.h"
#include "creatures/MobletNames.h"
#include "world/CatalogueError.h"

namespace {

using nlohmann::json;

// Offers are matched by position: shop entry i must carry kOfferNames[i] and kOfferTags[i], so all
// three lists have to change together. Name and tag differ for the first offer, "Moblet Balls"
// against "Ball".
const std::array<std::string, 4> kOfferNames = {"Moblet Balls", "Eggs", "Energy", "Gift"};
const std::array<std::string, 4> kOfferTags = {"Ball", "Eggs", "Energy", "Gift"};
// Tested for membership only, so the loot box may list its awards in any order.
const std::array<std::string, 4> kBoxAwards = {"Balls", "Eggs", "Coins", "Gift"};
const std::array<std::string, 6> kShapes = {"disc", "ball", "egg", "box", "star", "bolt"};

// Carries the position in the catalogue down to the reading helpers, so that a failure deep inside
// one can still name the file and the entry. Fail never returns, which is why callers use a value
// straight after its check with no else branch.
struct Where {
    std::string file;
    std::string entry;
    [[noreturn]] void Fail(const std::string& problem) const { throw CatalogueError(file + ": " + entry + ": " + problem); }
};

// The reference points into the parsed tree, so it is good only while the root object in Parse
// lives. Testing for the key first turns an absent one into a CatalogueError; the try block in
// Parse covers the parsing alone and would not translate a json exception raised here.
const json& Field(const json& object, const char* name, const Where& at) {
    if (!object.is_object() || !object.contains(name)) at.Fail(std::string("missing \"") + name + "\"");
    return object.at(name);
}

std::string String(const json& object, const char* name, const Where& at) {
    const json& v = Field(object, name, at);
    if (!v.is_string()) at.Fail(std::string("\"") + name + "\" must be a text");
    return v.get<std::string>();
}

// Both bounds are allowed values. The comparison is made in long long, before narrowing:
// 5000000000 is refused as out of range instead of wrapping into some valid int. A number written
// 3.0 is refused too, since JSON reads it as a float.
int Int(const json& object, const char* name, int lo, int hi, const Where& at) {
    const json& v = Field(object, name, at);
    if (!v.is_number_integer() || v.get<long long>() < lo || v.get<long long>() > hi)
        at.Fail(std::string("\"") + name + "\" must be a whole number in " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(v.get<long long>());
}

// "#1a2B3c" passes; the short form "#fff" fails on its length of 4. The cast is needed because
// isxdigit is undefined for negative char values, which bytes above 127 can be.
bool IsColour(const std::string& c) {
    if (c.size() != 7 || c[0] != '#') return false;
    for (size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(c[i]))) return false;
    return true;
}

template <class Names>
bool OneOf(const std::string& s, const Names& names) {
    for (const auto& n : names)
        if (n == s) return true;
    return false;
}

// A count of 0 switches the length check off, which is how the icons list may have any length.
// Other callers index the result up to their count without another check.
const json& List(const json& root, const char* name, size_t count, const Where& at) {
    const json& v = Field(root, name, at);
    if (!v.is_array() || (count && v.size() != count))
        at.Fail(std::string("\"") + name + "\" must list " + std::to_string(count) + " entries");
    return v;
}

// With withShape false the shape stays empty and a "shape" key in the entry is ignored, as for
// portraits and classes.
EconomyCatalogue::Recipe ReadRecipe(const json& e, bool withShape, const Where& at) {
    EconomyCatalogue::Recipe r;
    r.name = String(e, "name", at);
    if (withShape) {
        r.shape = String(e, "shape", at);
        if (!OneOf(r.shape, kShapes)) at.Fail("unknown shape \"" + r.shape + "\"");
    }
    const json& colors = Field(e, "colors", at);
    if (!colors.is_array() || colors.size() != 2) at.Fail("\"colors\" must list 2 colours");
    for (int i = 0; i < 2; ++i) {
        if (!colors[i].is_string() || !IsColour(colors[i].get<std::string>())) at.Fail("colours are written #rrggbb");
        r.colors[i] = colors[i].get<std::string>();
    }
    return r;
}

}  // namespace

// Binary mode hands the parser the bytes exactly as stored. The path also serves as the file name
// in every error message.
std::unique_ptr<EconomyCatalogue> EconomyCatalogue::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CatalogueError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path);
}

// Fills a local catalogue and returns it only once every check has passed; a throw on the way
// destroys the partly filled object, so callers never see one. The order matters in one place:
// icons must be read before the checks that look them up.
std::unique_ptr<EconomyCatalogue> EconomyCatalogue::Parse(const std::string& text, const std::string& fileName) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        throw CatalogueError(fileName + ": malformed catalogue: " + e.what());
    }
    auto c = std::make_unique<EconomyCatalogue>();
    Where at{fileName, "catalogue"};

    c->bundle_id = String(root, "bundle_id", at);
    if (c->bundle_id.empty()) at.Fail("\"bundle_id\" must not be empty");
    c->adverts_key = String(root, "adverts_key", at);
    if (c->adverts_key.size() != 48 || !std::all_of(c->adverts_key.begin(), c->adverts_key.end(), [](char ch) {
            return std::isxdigit(static_cast<unsigned char>(ch)) != 0;
        }))
        at.Fail("\"adverts_key\" must be 48 hexadecimal digits");

    const json& box = List(root, "loot_box", 4, at);
    for (size_t i = 0; i < 4; ++i) {
        const Where e{fileName, "loot_box entry " + std::to_string(i)};
        BoxEntry& b = c->loot_box[i];
        b.name = String(box[i], "name", e);
        if (!OneOf(b.name, kBoxAwards)) e.Fail("the loot box cannot grant \"" + b.name + "\"");
        b.icon = String(box[i], "icon", e);
        const json& chance = Field(box[i], "chance", e);
        // Both ends are allowed, and whole numbers are accepted as well as fractions. The type
        // test must come first, because get<double> throws on a text.
        if (!chance.is_number() || chance.get<double>() < 0.0 || chance.get<double>() > 100.0)
            e.Fail("\"chance\" must be a percent in 0..100");
        b.chance = chance.get<float>();
        b.min = Int(box[i], "min", 0, Counter::kMaxCount, e);
        b.max = Int(box[i], "max", 1, Counter::kMaxCount, e);
        // The range is half open: min 3 with max 4 can only give 3, while min 3 with max 3 would
        // leave nothing to draw. This is also why max starts at 1 when min may be 0.
        if (b.max <= b.min) e.Fail("\"max\" (excluded) must lie above \"min\"");
    }

    const json& shop = List(root, "shop", 4, at);
    for (size_t i = 0; i < 4; ++i) {
        const Where e{fileName, "shop offer " + std::to_string(i)};
        Offer& o = c->shop[i];
        o.name = String(shop[i], "name", e);
        if (o.name != kOfferNames[i]) e.Fail("must be named \"" + kOfferNames[i] + "\"");
        o.tag = String(shop[i], "tag", e);
        if (o.tag != kOfferTags[i]) e.Fail("its carousel tag must be \"" + kOfferTags[i] + "\"");
        o.icon = String(shop[i], "icon", e);
        o.price = Int(shop[i], "price", 1, Counter::kMaxCount, e);
        o.amount = Int(shop[i], "amount", 1, Counter::kMaxCount, e);
        o.info = String(shop[i], "info", e);
    }

    for (const json& e : List(root, "icons", 0, at)) c->icons.push_back(ReadRecipe(e, true, Where{fileName, "icon"}));
    // Box entries and offers refer to icons by name, and the lookup works only now that the icons
    // are filled in. Checking here means a misspelt name stops the load instead of giving a null
    // recipe later.
    for (const BoxEntry& b : c->loot_box)
        if (!c->Icon(b.icon)) Where{fileName, "loot_box"}.Fail("no icon named \"" + b.icon + "\"");
    for (const Offer& o : c->shop)
        if (!c->Icon(o.icon)) Where{fileName, "shop"}.Fail("no icon named \"" + o.icon + "\"");
    // These awards need an icon even if no box entry refers to it. "Points" is not among
    // kBoxAwards, so nothing above would have required one.
    for (const char* award : {"Balls", "Eggs", "Coins", "Gift", "Points"})
        if (!c->Icon(award)) at.Fail(std::string("no icon for the award \"") + award + "\"");

    const json& portraits = List(root, "portraits", MobletNames::kCount, at);
    for (int i = 0; i < MobletNames::kCount; ++i) {
        const Where e{fileName, "portrait " + std::to_string(i)};
        c->portraits[i] = ReadRecipe(portraits[i], false, e);
        // Portraits are found by species number, so index i has to mean the same species here as
        // in MobletNames.
        if (c->portraits[i].name != MobletNames::NameAt(i)) e.Fail("must be \"" + MobletNames::NameAt(i) + "\" (species order)");
    }
    const json& classes = List(root, "classes", 3, at);
    for (int i = 0; i < 3; ++i) c->classes[i] = ReadRecipe(classes[i], false, Where{fileName, "class " + std::to_string(i)});
    return c;
}

std::string EconomyCatalogue::DefaultPath() { return std::string(BLOCKWILD_CONTENT_DIR) + "/economy.json"; }

// The static is initialised once, even with several threads calling. If Load throws, it stays
// uninitialised: the exception reaches the caller and the next call reads the file again.
const EconomyCatalogue& EconomyCatalogue::Default() {
    static const std::unique_ptr<EconomyCatalogue> catalogue = Load(DefaultPath());
    return *catalogue;
}

// The first match wins. The pointer leads into the icons vector, so adding or removing icons would
// invalidate it.
const EconomyCatalogue::Recipe* EconomyCatalogue::Icon(const std::string& name) const {
    for (const Recipe& r : icons)
        if (r.name == name) return &r;
    return nullptr;
}
