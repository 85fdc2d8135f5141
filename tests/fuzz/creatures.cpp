// creatures.cpp -- the creature texts "Inv" (roster) and "Json" (species stats) through a world start and a session.
#include <string>
#include <vector>

#include "creatures/InventarInfo.h"
#include "creatures/MobletNames.h"
#include "creatures/MobletsInfo.h"
#include "creatures/Serial.h"
#include "creatures/UnreadableSave.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

// The input is the "Inv" text, a NUL byte, then the "Json" text; an empty part leaves its key
// absent. The last byte also picks the species a catch brings in.
struct Texts {
    std::string inv, json;
};

Texts Split(const std::string& input) {
    const std::string::size_type nul = input.find('\0');
    if (nul == std::string::npos) return {input, ""};
    return {input.substr(0, nul), input.substr(nul + 1)};
}

// The game's own writes must always be readable again, with the shape every operation indexes.
void CheckStoredRecords() {
    InventarInfo roster;
    FUZZ_CHECK(JsonUtility::FromJson(Settings::GetString("Inv"), roster), "the stored roster reads back");
    FUZZ_CHECK(roster.object1.size() == static_cast<size_t>(InventarInfo::kSlots), "the roster keeps its slots");
    MobletsInfo stats;
    FUZZ_CHECK(JsonUtility::FromJson(Settings::GetString("Json"), stats), "the stored stats read back");
    FUZZ_CHECK(stats.object1.size() == static_cast<size_t>(MobletNames::kCount), "the stats keep every species");
}

}  // namespace

BLOCKWILD_FUZZ_TARGET(creatures) {
    fuzz::QuietLog();
    const std::string input = fuzz::Text(data, size);
    const Texts t = Split(input);
    ScopedSettings settings;
    (void)UnreadableSave::TakeNotice();
    Serial::inv_count = 0;
    if (!t.inv.empty()) Settings::SetString("Inv", t.inv);
    if (!t.json.empty()) Settings::SetString("Json", t.json);

    Serial().StartGame();
    (void)fuzz::KeptAside("Inv", t.inv);
    (void)fuzz::KeptAside("Json", t.json);
    CheckStoredRecords();

    // The calls a session makes, each reading its text again as the game does: the bag's
    // buttons and the HUD ask after every species and slot; bots are sized from the roster.
    std::vector<std::string> names(MobletNames::Names().begin(), MobletNames::Names().end());
    names.push_back("Nobody");
    for (const std::string& name : names) {
        Serial s;
        (void)s.GetStatsOfMobletForName(name).GetSummStats();
        const int slot = s.Get_Inv_Count_OfTikkim(name);
        FUZZ_CHECK(slot >= -1 && slot < InventarInfo::kSearchedSlots, "a species' slot is a searched slot or none");
    }
    for (int slot = -1; slot <= InventarInfo::kSlots; ++slot) (void)Serial().Get_nameTikkit_inv_count(slot);
    const unsigned char pick = size ? data[size - 1] : 0;
    {
        // A death and a revival in the slot the last byte picks (-1 to 10: out of range too).
        Serial s;
        const int slot = pick % (InventarInfo::kSlots + 2) - 1;
        s.Set_Death_Live(slot, !s.is_ALIVE(slot));
        const auto median = s.GetMedianStats();
        FUZZ_CHECK(median[0] <= median[1] && median[1] <= median[2], "lowest <= mean <= highest");
        FUZZ_CHECK(s.GetCountMobletNoINBAG().size() <= static_cast<size_t>(MobletNames::kCount), "at most nine missing");
    }
    // A catch of the species the last byte picks, evolved when that byte is odd, completed as the
    // bag completes it; then points and an evolution.
    const std::string& caught = MobletNames::NameAt(pick % MobletNames::kCount);
    {
        Serial s;
        const bool catchable = s.CatchThisCritter(caught);
        const bool had = s.Is_tikkit_exist(caught, pick & 1);
        FUZZ_CHECK(catchable || had, "a species not offered for catching is one the roster has");
        if (!had) {
            (void)s.Get_Inv_Now_Count();
            s.Increase_Count_Inv();
            FUZZ_CHECK(!Serial().CatchThisCritter(caught), "a caught species cannot be caught again");
        }
        s.AddStatOfTikkit(caught, {1, 2, 3});
        s.SetEvolveForName(caught);
    }
    CheckStoredRecords();
    return 0;
}
