// economy_catalogue.cpp -- the economy catalogue reader (content/economy.json).
#include <cmath>
#include <memory>
#include <string>

#include "economy/Counter.h"
#include "economy/EconomyCatalogue.h"
#include "tests/fuzz/CatalogueParse.h"
#include "tests/fuzz/FuzzTarget.h"

BLOCKWILD_FUZZ_TARGET(economy_catalogue) {
    fuzz::QuietLog();
    const auto c = fuzz::ParseCatalogue(EconomyCatalogue::Parse, fuzz::Text(data, size), "economy.json");
    if (!c) return 0;
    // What the loot box and the shop do with the numbers: draw a count in [min, max), take a
    // price from a counter; each must be a value they can use.
    for (const auto& b : c->loot_box) {
        FUZZ_CHECK(std::isfinite(b.chance) && b.chance >= 0.0f && b.chance <= 100.0f, "a chance is a percentage");
        FUZZ_CHECK(b.min >= 0 && b.min < b.max && b.max <= Counter::kMaxCount, "a count range is non-empty");
    }
    for (const auto& o : c->shop) {
        FUZZ_CHECK(o.price > 0 && o.price <= Counter::kMaxCount, "a price is a positive count");
        FUZZ_CHECK(o.amount > 0 && o.amount <= Counter::kMaxCount, "an amount is a positive count");
    }
    FUZZ_CHECK(c->adverts_key.size() == 48, "the advertising key has its 48 digits");
    return 0;
}
