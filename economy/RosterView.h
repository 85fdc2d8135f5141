// RosterView.h -- one reading of the roster and the stats records, for a refresh that shows many slots.
#pragma once

#include <array>
#include <string>

#include "creatures/MobletNames.h"
#include "creatures/MobletStats.h"

// Read through Serial at the moment of use, as every creature datum is; a screen refresh that
// shows all nine slots reads the two records once instead of once per slot and field.
struct RosterView {
    static constexpr int kSlots = MobletNames::kCount;

    std::array<std::string, kSlots> name;   // "" for an empty slot
    std::array<bool, kSlots> alive{};
    std::array<MobletStats, kSlots> stats;  // of the slot's species

    static RosterView Read();

    bool Filled(int slot) const { return InRange(slot) && !name[slot].empty(); }
    // The portrait's sprite index of the slot: species index, + 9 when evolved; -1 when empty.
    int SpriteIndex(int slot) const;
    static bool InRange(int slot) { return slot >= 0 && slot < kSlots; }
};
