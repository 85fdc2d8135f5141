// Serial.h -- access to the creature save data: per-species stats ("Json") and the roster ("Inv").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "creatures/InventarInfo.h"
#include "creatures/MobletStats.h"
#include "creatures/MobletsInfo.h"

// Made on the spot wherever needed; keeps nothing between calls that matters. Every query
// re-reads and re-parses its text from the settings store and every change writes the whole
// text back at once, so the store is the only authority and two Serial objects never disagree.
//
// Our choices where the data model leaves a case open:
// - A stored text that does not parse, or parses without the record's shape (9 stats entries,
//   10 roster slots), is set aside (UnreadableSave) and read as if the key were empty.
// - A key that is empty or unreadable reads as the fresh record StartGame would create.
// - A name outside the nine species reads as zero stats, not evolved, not catchable; a change
//   naming it does nothing and writes nothing, and it is never added to the roster.
// - A roster slot outside 0..9 reads as "" and not alive; setting it does nothing.
// - Points grow held at the int limits (MobletStats::AddPoints), never wrapping.
class Serial {
public:
    std::string json;      // the text last written under "Json"
    std::string json_inv;  // the text last written under "Inv"
    MobletsInfo new1s;     // the stats record last read or written
    InventarInfo new2s;    // the roster record last read or written
    // The roster count as last read from "Inv", shared by every Serial.
    static inline int inv_count = 0;

    // Once per world start, before other scripts use the save data: creates whichever of the two
    // records is missing and reads the other, and sets inv_count. A filled slot at the roster
    // count (a catch whose count was never written) advances the count past it, stored at once.
    void StartGame();
    void SaveLevels(const MobletsInfo& info);
    void SaveInv(const InventarInfo& info);
    // The species index, or -1.
    int IndexOfArray(const std::string& name) const;

    // Per-species stats; each reads "Json" first.
    MobletStats GetStatsOfMobletForName(const std::string& name);  // a copy: changing it stores nothing
    bool GetEvolveStatusForName(const std::string& name);
    // +3 on each point and evolved, even when already evolved; writes "Json".
    void SetEvolveForName(const std::string& name);
    // By length: 1 adds [0] to attack; 2 also [1] to health; 3 also [2] to speed; any other length
    // changes nothing. Writes "Json" in every case.
    void AddStatOfTikkit(const std::string& name, const std::vector<int>& statsToUp);
    // [lowest, mean, highest] stat sum over the filled roster slots; [3, 4, 6] for none.
    std::array<int, 3> GetMedianStats();

    // Roster; each reads "Inv" first and refreshes new2s.
    int Get_Inv_Now_Count();
    void Increase_Count_Inv();
    // inv_count == 0; reads nothing.
    bool is_FirstTime() const;
    std::string Get_nameTikkit_inv_count(int slot);
    std::string Is_Tikkit_Inv_Active(int slot);
    // The first slot among 0..8 holding `name`, or -1.
    int Get_Inv_Count_OfTikkim(const std::string& name);
    bool is_ALIVE(int slot);
    void Set_Death_Live(int slot, bool alive);
    // True while the species is in none of slots 0..8.
    bool CatchThisCritter(const std::string& name);
    // The species in none of slots 0..8, in species order.
    std::vector<std::string> GetCountMobletNoINBAG();
    // True when nothing was added: the species is already in slots 0..8, or the name is none of
    // the nine, or inv_count lies outside 0..8. Otherwise writes it into slot inv_count, evolves
    // its stats when `evolve`, writes "Inv" and answers false; now_inv_count is advanced
    // afterwards by Increase_Count_Inv, once the bag has shown the new creature.
    bool Is_tikkit_exist(const std::string& name, bool evolve);

private:
    // Read the key into new1s / new2s; an empty or unreadable key gives the fresh record.
    // Answer whether the stored text was read.
    bool ReadStats();
    bool ReadRoster();
    // The slot's entry, or null outside 0..kSlots - 1 (or beyond what new2s holds).
    const InventarInfo::ArrayEntry* Slot(int slot) const;
    // The first slot among 0..8 of new2s holding `name`, or -1.
    int FindInSearchedSlots(const std::string& name) const;

    static MobletsInfo FreshStats();
    static InventarInfo FreshRoster();
};
