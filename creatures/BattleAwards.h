// BattleAwards.h -- the two awards of a beaten bot creature, drawn from the award table.
#pragma once

#include <array>
#include <string>

#include "economy/Award.h"

// d = the beaten creature's stat sum − the player's creature's. The first award is always
// given; the second is drawn from the four table entries in a shuffled order, entries named
// "Gift" or "Eggs" left out when d < 0.
//
// Our bounds where the table could trap the draw: an entry is picked when a draw in [0, 100)
// lies below its chance (so 0 % never and 100 % always picks); the passes stop after
// kMaxPasses with no second award (an empty name, count 0); the first count is never below 0.
class BattleAwards {
public:
    using Table = std::array<AwardStruct, 4>;
    static constexpr int kMaxPasses = 1000;

    static Award First(const AwardStruct& points, long long d);
    static Award Second(const Table& table, long long d);
    // The shuffled order [0, 1, 2, 3]: each place swapped with a random one.
    static std::array<int, 4> CreateIntMassiv();
    // "" when every case (d >= 0 and d < 0) has an entry with a sprite and a positive chance;
    // otherwise what is missing. The scene refuses a table that fails.
    static std::string CheckTable(const Table& table);
    static bool LeftOutWhenWeaker(const std::string& name) { return name == "Gift" || name == "Eggs"; }
};
