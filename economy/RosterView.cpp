// RosterView.cpp -- reading both records once.
#include "economy/RosterView.h"

#include "creatures/Serial.h"

RosterView RosterView::Read() {
    RosterView v;
    Serial serial;
    serial.Get_Inv_Now_Count();                                  // reads "Inv" into new2s
    serial.GetStatsOfMobletForName(MobletNames::NameAt(0));      // reads "Json" into new1s
    for (int k = 0; k < kSlots; ++k) {
        if (k >= static_cast<int>(serial.new2s.object1.size())) break;
        const auto& entry = serial.new2s.object1[k];
        const int species = MobletNames::IndexOf(entry.name);
        if (species < 0) continue;   // empty, or no species of the nine
        v.name[k] = entry.name;
        v.alive[k] = entry.is_alive;
        if (species < static_cast<int>(serial.new1s.object1.size())) v.stats[k] = serial.new1s.object1[species].stats;
    }
    return v;
}

int RosterView::SpriteIndex(int slot) const {
    if (!Filled(slot)) return -1;
    const int species = MobletNames::IndexOf(name[slot]);
    return stats[slot].is_Evolve ? species + MobletNames::kCount : species;
}
