// BattleAwards.cpp -- the first award's count, the second award's draw and count, the table check.
#include "creatures/BattleAwards.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/services/Random.h"

namespace {
// Works out the awards for a beaten creature from the stat difference d, counting in long long and
// clamping to int through Held at the end. First always gives its entry and lets d move the count.
// Second draws from shuffled passes over the table until an entry with a sprite comes up, and
// CheckTable tells whether a table has entries that allow this.
int Held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
}  // namespace

Award BattleAwards::First(const AwardStruct& a, long long d) {
    long long count = 0;
    // With min 3 and max 10: d = 5 gives 8, d = 20 gives 10, d = 0 gives 2, d = -9 gives 1.
    if (d > 0)
        count = std::min<long long>(a.count_of_award_max, a.count_of_award_min + d);
    else if (d == 0)
        count = std::max<long long>(0, a.count_of_award_min - 1LL);
    else
        count = std::max<long long>(1, a.count_of_award_min + d);
    return Award{a.name_of_award, a.sprite_of_award, Held(count)};
}

std::array<int, 4> BattleAwards::CreateIntMassiv() {
    std::array<int, 4> order = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) std::swap(order[i], order[Random::Range(0, 4)]);
    return order;
}

Award BattleAwards::Second(const Table& table, long long d) {
    const AwardStruct* picked = nullptr;
    for (int pass = 0; pass < kMaxPasses && !(picked && picked->sprite_of_award); ++pass) {
        // Drops an entry picked without a sprite, so the new pass starts clean.
        picked = nullptr;
        for (int i : CreateIntMassiv()) {
            const AwardStruct& e = table[i];
            if (d < 0 && LeftOutWhenWeaker(e.name_of_award)) continue;
            if (static_cast<float>(Random::Range(0, 100)) < e.chance_of_award) {
                picked = &e;
                break;
            }
        }
    }
    if (!picked || !picked->sprite_of_award) return Award{};
    const AwardStruct& e = *picked;
    long long count = e.count_of_award_min;
    if (d > 0) {
        // The upper bound is exclusive. With min 2 and max 5, d = 1 gives 2 to 4 and d = 3 gives 4
        // to 6, or 2 to 4 for "Gift"; d = 0 gives 2 or 3, and d < 0 gives 2.
        count = Random::Range(e.count_of_award_min, e.count_of_award_max);
        if (d >= 2 && e.name_of_award != "Gift") count += e.count_of_award_min;
    } else if (d == 0) {
        count = Random::Range(e.count_of_award_min, e.count_of_award_max - e.count_of_award_min / 2);
    }
    return Award{e.name_of_award, e.sprite_of_award, Held(count)};
}

std::string BattleAwards::CheckTable(const Table& table) {
    const auto usable = [](const AwardStruct& e) { return e.sprite_of_award && e.chance_of_award > 0.0f; };
    const bool any = std::any_of(table.begin(), table.end(), usable);
    // Tested apart, since a table usable only through the two left-out names would give nothing
    // when d < 0.
    const bool weaker = std::any_of(table.begin(), table.end(),
                                    [&](const AwardStruct& e) { return usable(e) && !LeftOutWhenWeaker(e.name_of_award); });
    if (!any) return "no entry with a sprite and a positive chance";
    if (!weaker) return "no entry other than \"Gift\" or \"Eggs\" with a sprite and a positive chance";
    return "";
}
