// FighterCatalogue.cpp -- reading and checking content/fighters.json.
#include "scenes/FighterCatalogue.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "battle/FireBall.h"
#include "world/CatalogueError.h"

namespace {

using json = nlohmann::json;

// Turns the fighters' JSON text into a FighterCatalogue or throws CatalogueError at the first
// fault. Parse walks the document in a fixed order through Reader, whose helpers look a key up,
// test its value and give up with the file name and the entry's path, so a half-filled catalogue
// never reaches a caller. Default loads the file at DefaultPath on first use and keeps the result;
// Find then looks up species by the same index order that Parse filled.
struct Reader {
    // A reference, so the name given to Parse has to outlive the Reader; as a local of Parse it
    // does.
    const std::string& file;

    [[noreturn]] void Fail(const std::string& what) const { throw CatalogueError(file + ": " + what); }

    // A value that is no object fails like a missing key, so the library's own exception does not
    // escape from here. The result points into the parsed document and is valid only while that
    // lives.
    const json& At(const json& j, const std::string& key, const std::string& where) const {
        if (!j.is_object() || !j.contains(key)) Fail(where + " has no \"" + key + "\"");
        return j.at(key);
    }
    float Positive(const json& j, const std::string& key, const std::string& where) const {
        const json& v = At(j, key, where);
        if (!v.is_number()) Fail(where + "." + key + " is not a number");
        // The tests below run on the float, not on the double in the file: 1e-60 is above 0 as a
        // double but rounds to 0 here and is refused.
        const float f = v.get<float>();
        if (!std::isfinite(f) || !(f > 0.0f)) Fail(where + "." + key + " must be a finite number above 0");
        return f;
    }
    float Finite(const json& v, const std::string& where) const {
        if (!v.is_number()) Fail(where + " is not a number");
        const float f = v.get<float>();
        if (!std::isfinite(f)) Fail(where + " is not finite");
        return f;
    }
    Vector3 Vec(const json& j, const std::string& key, const std::string& where) const {
        const json& v = At(j, key, where);
        if (!v.is_array() || v.size() != 3) Fail(where + "." + key + " must be a list of 3 numbers");
        return Vector3(Finite(v[0], where + "." + key), Finite(v[1], where + "." + key), Finite(v[2], where + "." + key));
    }
    // Refuses a box with a zero or negative side, which Vec would let through because offsets may
    // be either.
    Vector3 Size(const json& j, const std::string& key, const std::string& where) const {
        const Vector3 s = Vec(j, key, where);
        if (!(s.x > 0.0f && s.y > 0.0f && s.z > 0.0f)) Fail(where + "." + key + " must be above 0 on every axis");
        return s;
    }
    // Channels are read as a vector, so they must be finite but are not held to 0..1. Alpha is
    // fixed at 1.
    Color Col(const json& j, const std::string& key, const std::string& where) const {
        const Vector3 c = Vec(j, key, where);
        return Color(c.x, c.y, c.z, 1.0f);
    }
};

// The match is exact and case-sensitive. A value that is not a string equals none of the three and
// ends in the same message; Fail does not return, so no value is needed after it.
TypeMoblet KindOf(const Reader& r, const json& v, const std::string& name) {
    if (v == "mili") return TypeMoblet::mili;
    if (v == "medium") return TypeMoblet::medium;
    if (v == "range") return TypeMoblet::range;
    r.Fail("kinds." + name + " must be \"mili\", \"medium\" or \"range\"");
}

}  // namespace

std::unique_ptr<FighterCatalogue> FighterCatalogue::Parse(const std::string& text, const std::string& fileName) {
    const Reader r{fileName};
    json j;
    try {
        j = json::parse(text);
    } catch (const json::exception& e) {
        // A number beyond the range of a double is an out_of_range error, not a parse_error.
        r.Fail(std::string("not valid JSON: ") + e.what());
    }
    auto c = std::make_unique<FighterCatalogue>();
    const json& kinds = r.At(j, "kinds", "the file");
    const json& species = r.At(j, "species", "the file");
    int per_kind[3] = {0, 0, 0};
    // Filling by index keeps species[i] in step with MobletNames::NameAt(i), which Find relies on.
    for (int i = 0; i < MobletNames::kCount; ++i) {
        const std::string& name = MobletNames::NameAt(i);
        Species& s = c->species[static_cast<size_t>(i)];
        s.name = name;
        s.kind = KindOf(r, r.At(kinds, name, "kinds"), name);
        // Counted by the enum's numeric value, so kind_names below must list the kinds in the
        // enum's order.
        ++per_kind[static_cast<int>(s.kind)];
        const json& row = r.At(species, name, "species");
        const std::string where = "species." + name;
        s.startHP = r.Positive(row, "startHP", where);
        s.startMoveSpeed = r.Positive(row, "startMoveSpeed", where);
        s.color = r.Col(row, "color", where);
        s.evolvedColor = r.Col(row, "evolved_color", where);
    }
    // Every known name has been found by now, so this pass only catches extra ones, such as a
    // misspelt name beside the right one.
    for (const auto& [name, v] : kinds.items())
        if (MobletNames::IndexOf(name) < 0) r.Fail("kinds names an unknown species \"" + name + "\"");
    const char* kind_names[3] = {"mili", "medium", "range"};
    // Moving one species from mili to range gives counts of 2, 3 and 4, and the load fails at
    // mili.
    for (int k = 0; k < 3; ++k)
        if (per_kind[k] != 3)
            r.Fail(std::string("kind \"") + kind_names[k] + "\" has " + std::to_string(per_kind[k]) +
                   " species; every kind has exactly 3");
    c->evolvedScale = r.Positive(j, "evolved_scale", "the file");
    const json& f = r.At(j, "fighter", "the file");
    c->capsuleRadius = r.Positive(f, "capsule_radius", "fighter");
    c->capsuleHeight = r.Positive(f, "capsule_height", "fighter");
    c->reachRadius = r.Positive(f, "reach_radius", "fighter");
    // A height offset may be zero or negative, so only finiteness is asked of it.
    c->reachHeight = r.Finite(r.At(f, "reach_height", "fighter"), "fighter.reach_height");
    c->camLose = r.Vec(f, "cam_lose", "fighter");
    const json& strike = r.At(j, "strike_box", "the file");
    c->strikeCenter = r.Vec(strike, "center", "strike_box");
    c->strikeSize = r.Size(strike, "size", "strike_box");
    const json& cone = r.At(j, "cone_box", "the file");
    c->coneCenter = r.Vec(cone, "center", "cone_box");
    c->coneSize = r.Size(cone, "size", "cone_box");
    c->muzzle = r.Vec(j, "muzzle", "the file");
    c->slowRadius = r.Positive(r.At(j, "slow_area", "the file"), "radius", "slow_area");
    // Both blasts have the same layout, so one body fills each through a pointer to its member;
    // the key also serves as the path in messages.
    for (auto [key, blast] : {std::pair{"stun_blast", &c->stunBlast}, std::pair{"knock_blast", &c->knockBlast}}) {
        const json& b = r.At(j, key, "the file");
        blast->size = r.Size(b, "size", key);
        blast->time_delay = r.Positive(b, "time_delay", key);
        blast->time_destroy = r.Positive(b, "time_destroy", key);
    }
    const json& ball = r.At(j, "fireball", "the file");
    c->fireballSpeed = r.Positive(ball, "speed", "fireball");
    // A speed equal to the limit passes.
    if (c->fireballSpeed > FireBall::kMaxSpeed)
        r.Fail("fireball.speed must be at most 8 units/s: it tests blocks on every 10th frame only");
    c->fireballRadius = r.Positive(ball, "radius", "fireball");
    c->arenaRadius = r.Positive(j, "arena_radius", "the file");
    return c;
}

// The content folder is fixed at compile time by the BLOCKWILD_CONTENT_DIR macro.
std::string FighterCatalogue::DefaultPath() { return std::string(BLOCKWILD_CONTENT_DIR) + "/fighters.json"; }

const FighterCatalogue& FighterCatalogue::Default() {
    // A static local is set up once, even when several threads call. If reading or parsing throws,
    // it stays unset and the next call tries again.
    static const std::unique_ptr<FighterCatalogue> loaded = [] {
        const std::string path = DefaultPath();
        std::ifstream in(path, std::ios::binary);
        if (!in) throw CatalogueError(path + ": cannot be read");
        std::ostringstream text;
        text << in.rdbuf();
        return Parse(text.str(), path);
    }();
    return *loaded;
}

const FighterCatalogue::Species* FighterCatalogue::Find(const std::string& name) const {
    const int i = MobletNames::IndexOf(name);
    // The pointer leads into this catalogue and must not outlive it; an unknown name gives null.
    return i < 0 ? nullptr : &species[static_cast<size_t>(i)];
}
