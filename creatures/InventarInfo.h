// InventarInfo.h -- the player's roster record, stored as JSON under "Inv".
#pragma once

#include <string>
#include <vector>

#include "platform/store/JsonRecord.h"

// Exactly kSlots slots. Slots 0 .. now_inv_count - 1 hold the caught species in catch order; the
// others hold "". Only the first kSearchedSlots take part in name searches (there are only nine
// species), so the last slot is never filled.
struct InventarInfo {
    static constexpr int kSlots = 10;
    static constexpr int kSearchedSlots = 9;

    // Species caught so far, and the slot the next caught species takes.
    int now_inv_count = 0;
    // Nested: the stats record has an element type of the same name.
    struct ArrayEntry {
        std::string name;
        bool is_alive = false;  // false while the creature is dead and awaits revival
    };
    std::vector<ArrayEntry> object1;
};
JSON_RECORD(InventarInfo::ArrayEntry, name, is_alive)
JSON_RECORD(InventarInfo, now_inv_count, object1)
