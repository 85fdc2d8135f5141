// Serial.cpp -- the creature save data's operations, each a fresh read and, for changes, a whole write.
#include "creatures/Serial.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "creatures/MobletNames.h"
#include "creatures/UnreadableSave.h"
#include "platform/store/JsonUtility.h"
#include "platform/store/Settings.h"

namespace {
constexpr const char* kStatsKey = "Json";
constexpr const char* kRosterKey = "Inv";

// GetMedianStats' answer for an empty roster, and the starting values of its scan.
constexpr std::array<int, 3> kNoRosterMedian = {3, 4, 6};
constexpr int kScanLowestStart = 10000;
constexpr int kScanHighestStart = -1;

// "" when the record has the shape every operation indexes into.
std::string ShapeError(const MobletsInfo& info) {
    if (info.object1.size() == static_cast<std::size_t>(MobletNames::kCount)) return "";
    return "expected " + std::to_string(MobletNames::kCount) + " species entries, found " +
           std::to_string(info.object1.size());
}
std::string ShapeError(const InventarInfo& info) {
    if (info.object1.size() == static_cast<std::size_t>(InventarInfo::kSlots)) return "";
    return "expected " + std::to_string(InventarInfo::kSlots) + " roster slots, found " +
           std::to_string(info.object1.size());
}

// Reads `key` into `record`. False, with `record` untouched, when the key is empty or its text
// is unreadable; an unreadable text is set aside first.
template <class Record>
bool ReadStored(const char* key, Record& record) {
    const std::string text = Settings::GetString(key);
    if (text.empty()) return false;
    Record parsed;
    const JsonReadResult result = JsonUtility::FromJson(text, parsed);
    const std::string reason = result ? ShapeError(parsed) : result.error;
    if (!reason.empty()) {
        UnreadableSave::Keep(key, text, reason);
        return false;
    }
    record = std::move(parsed);
    return true;
}
}  // namespace

void Serial::StartGame() {
    if (!ReadRoster()) {
        inv_count = 0;
        SaveInv(new2s);
    }
    // A catch that wrote its species but not yet the count (an older save, or one torn by a
    // crash) leaves the slot at the count filled: the next catch would overwrite it.
    bool advanced = false;
    while (new2s.now_inv_count >= 0 && new2s.now_inv_count < InventarInfo::kSearchedSlots &&
           !new2s.object1[new2s.now_inv_count].name.empty()) {
        ++new2s.now_inv_count;
        advanced = true;
    }
    if (advanced) SaveInv(new2s);
    inv_count = new2s.now_inv_count;
    if (!ReadStats()) SaveLevels(new1s);
}

void Serial::SaveLevels(const MobletsInfo& info) {
    json = JsonUtility::ToJson(info);
    Settings::SetString(kStatsKey, json);
    if (&info != &new1s) new1s = info;
}

void Serial::SaveInv(const InventarInfo& info) {
    json_inv = JsonUtility::ToJson(info);
    Settings::SetString(kRosterKey, json_inv);
    if (&info != &new2s) new2s = info;
}

int Serial::IndexOfArray(const std::string& name) const { return MobletNames::IndexOf(name); }

MobletStats Serial::GetStatsOfMobletForName(const std::string& name) {
    ReadStats();
    const int index = IndexOfArray(name);
    return index < 0 ? MobletStats() : new1s.object1[index].stats;
}

bool Serial::GetEvolveStatusForName(const std::string& name) { return GetStatsOfMobletForName(name).is_Evolve; }

void Serial::SetEvolveForName(const std::string& name) {
    ReadStats();
    const int index = IndexOfArray(name);
    if (index < 0) return;
    MobletStats& stats = new1s.object1[index].stats;
    stats.attack = MobletStats::AddPoints(stats.attack, MobletStats::kEvolveBonus);
    stats.health = MobletStats::AddPoints(stats.health, MobletStats::kEvolveBonus);
    stats.speed = MobletStats::AddPoints(stats.speed, MobletStats::kEvolveBonus);
    stats.is_Evolve = true;
    SaveLevels(new1s);
}

void Serial::AddStatOfTikkit(const std::string& name, const std::vector<int>& statsToUp) {
    ReadStats();
    const int index = IndexOfArray(name);
    if (index < 0) return;
    MobletStats& stats = new1s.object1[index].stats;
    if (statsToUp.size() >= 1 && statsToUp.size() <= 3) {
        stats.attack = MobletStats::AddPoints(stats.attack, statsToUp[0]);
        if (statsToUp.size() >= 2) stats.health = MobletStats::AddPoints(stats.health, statsToUp[1]);
        if (statsToUp.size() == 3) stats.speed = MobletStats::AddPoints(stats.speed, statsToUp[2]);
    }
    SaveLevels(new1s);
}

std::array<int, 3> Serial::GetMedianStats() {
    ReadRoster();
    ReadStats();
    int lowest = kScanLowestStart;
    int highest = kScanHighestStart;
    std::int64_t total = 0;  // ten sums near the int limit would overflow an int
    int count = 0;
    for (const InventarInfo::ArrayEntry& slot : new2s.object1) {
        if (slot.name.empty()) continue;
        // A stored name outside the nine (an edited text) has no stats to take.
        const int index = IndexOfArray(slot.name);
        if (index < 0) continue;
        const int sum = new1s.object1[index].stats.GetSummStats();
        lowest = std::min(lowest, sum);
        highest = std::max(highest, sum);
        total += sum;
        ++count;
    }
    if (count == 0) return kNoRosterMedian;
    // Integer division truncating toward zero, as C++ divides.
    return {lowest, static_cast<int>(total / count), highest};
}

int Serial::Get_Inv_Now_Count() {
    ReadRoster();
    return new2s.now_inv_count;
}

void Serial::Increase_Count_Inv() {
    ReadRoster();
    new2s.now_inv_count = MobletStats::AddPoints(new2s.now_inv_count, 1);
    inv_count = new2s.now_inv_count;
    SaveInv(new2s);
}

bool Serial::is_FirstTime() const { return inv_count == 0; }

std::string Serial::Get_nameTikkit_inv_count(int slot) {
    ReadRoster();
    const InventarInfo::ArrayEntry* entry = Slot(slot);
    return entry ? entry->name : std::string();
}

std::string Serial::Is_Tikkit_Inv_Active(int slot) {
    // An empty slot already holds "", so this answers the same as the plain name.
    return Get_nameTikkit_inv_count(slot);
}

int Serial::Get_Inv_Count_OfTikkim(const std::string& name) {
    ReadRoster();
    return FindInSearchedSlots(name);
}

bool Serial::is_ALIVE(int slot) {
    ReadRoster();
    const InventarInfo::ArrayEntry* entry = Slot(slot);
    return entry && entry->is_alive;
}

void Serial::Set_Death_Live(int slot, bool alive) {
    ReadRoster();
    if (!Slot(slot)) return;
    new2s.object1[slot].is_alive = alive;
    SaveInv(new2s);
}

bool Serial::CatchThisCritter(const std::string& name) {
    ReadRoster();
    return IndexOfArray(name) >= 0 && FindInSearchedSlots(name) < 0;
}

std::vector<std::string> Serial::GetCountMobletNoINBAG() {
    ReadRoster();
    inv_count = new2s.now_inv_count;
    std::vector<std::string> missing;
    for (const std::string& species : MobletNames::Names())
        if (FindInSearchedSlots(species) < 0) missing.push_back(species);
    return missing;
}

bool Serial::Is_tikkit_exist(const std::string& name, bool evolve) {
    ReadRoster();
    inv_count = new2s.now_inv_count;
    if (FindInSearchedSlots(name) >= 0) return true;
    // Nothing is added for a name outside the nine, nor past the searched slots (a count an
    // edited text pushed out of range): a species there could be caught again and again.
    if (IndexOfArray(name) < 0) return true;
    if (inv_count < 0 || inv_count >= InventarInfo::kSearchedSlots) return true;
    new2s.object1[inv_count].name = name;
    if (evolve) SetEvolveForName(name);
    SaveInv(new2s);
    return false;
}

bool Serial::ReadStats() {
    if (ReadStored(kStatsKey, new1s)) return true;
    new1s = FreshStats();
    return false;
}

bool Serial::ReadRoster() {
    if (ReadStored(kRosterKey, new2s)) return true;
    new2s = FreshRoster();
    return false;
}

const InventarInfo::ArrayEntry* Serial::Slot(int slot) const {
    if (slot < 0 || slot >= InventarInfo::kSlots || slot >= static_cast<int>(new2s.object1.size())) return nullptr;
    return &new2s.object1[slot];
}

int Serial::FindInSearchedSlots(const std::string& name) const {
    const int searched = std::min(InventarInfo::kSearchedSlots, static_cast<int>(new2s.object1.size()));
    for (int slot = 0; slot < searched; ++slot)
        if (new2s.object1[slot].name == name) return slot;
    return -1;
}

MobletsInfo Serial::FreshStats() {
    MobletsInfo info;
    for (const std::string& species : MobletNames::Names()) info.object1.push_back({species, MobletStats(1, 1, 1, false)});
    return info;
}

InventarInfo Serial::FreshRoster() {
    InventarInfo info;
    info.object1.resize(InventarInfo::kSlots);
    // The last slot keeps its defaults: no name, not alive.
    for (int slot = 0; slot < InventarInfo::kSearchedSlots; ++slot) info.object1[slot] = {"", true};
    info.now_inv_count = 0;
    return info;
}
