// fighter_catalogue.cpp -- the fighter catalogue reader (content/fighters.json).
#include <cmath>
#include <memory>
#include <string>

#include "creatures/MobletNames.h"
#include "scenes/FighterCatalogue.h"
#include "tests/fuzz/CatalogueParse.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// The finite test matters because infinity would pass v > 0 alone; NaN, zero and negative values
// fail the comparison anyway.
bool Positive(float v) { return std::isfinite(v) && v > 0.0f; }
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

BLOCKWILD_FUZZ_TARGET(fighter_catalogue) {
    fuzz::QuietLog();
    const auto c = fuzz::ParseCatalogue(FighterCatalogue::Parse, fuzz::Text(data, size), "fighters.json");
    if (!c) return 0;
    int per_kind[3] = {0, 0, 0};
    // The index i is the species number, so entry i must carry the name NameAt(i); two swapped
    // entries fail even when both are otherwise valid.
    for (int i = 0; i < MobletNames::kCount; ++i) {
        const auto& s = c->species[static_cast<size_t>(i)];
        FUZZ_CHECK(s.name == MobletNames::NameAt(i), "species come in the species order");
        const int kind = static_cast<int>(s.kind);
        // Must come before the increment below, since kind indexes the three-element per_kind
        // array.
        FUZZ_CHECK(kind >= 0 && kind < 3, "a species' kind is one of the three");
        ++per_kind[kind];
        FUZZ_CHECK(Positive(s.startHP) && Positive(s.startMoveSpeed), "base values are finite and positive");
    }
    // Checked per kind because the total alone would let a 4, 3, 2 split through.
    FUZZ_CHECK(per_kind[0] == 3 && per_kind[1] == 3 && per_kind[2] == 3, "three species per kind");
    for (float v : {c->evolvedScale, c->capsuleRadius, c->capsuleHeight, c->reachRadius, c->reachHeight,
                    c->slowRadius, c->fireballSpeed, c->fireballRadius, c->arenaRadius, c->stunBlast.time_delay,
                    c->stunBlast.time_destroy, c->knockBlast.time_delay, c->knockBlast.time_destroy})
        FUZZ_CHECK(Positive(v), "every size and time is finite and positive");
    // Components may be zero or negative here, unlike the scalars above, so only NaN or infinity
    // on an axis fails.
    for (const Vector3& v : {c->camLose, c->strikeCenter, c->strikeSize, c->coneCenter, c->coneSize, c->muzzle,
                             c->stunBlast.size, c->knockBlast.size})
        FUZZ_CHECK(Finite(v), "every offset and size is finite");
    return 0;
}
