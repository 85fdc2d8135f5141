// EditIndex.cpp -- packed keys and the two indexes of the edit list.
#include "player/EditIndex.h"

#include "world/Chunk.h"
#include "world/WorldBounds.h"

namespace {
// Packs each edited cell into one 64-bit key and files every edit twice: in its chunk column's
// list, and in an open-addressed cell table that keeps a summary per cell. Add feeds both, and
// Column and Cell read them back. The table's size stays a power of two and at most half full,
// which the probing in SlotOf depends on.
constexpr int kHorizontalBits = 18;
constexpr int kHeightBits = 9;
constexpr uint64_t kHorizontalMask = (uint64_t{1} << kHorizontalBits) - 1;
constexpr uint64_t kHeightMask = (uint64_t{1} << kHeightBits) - 1;
static_assert(2 * WorldBounds::kHorizontal <= (1 << kHorizontalBits));
static_assert(WorldBounds::kHeight <= (1 << kHeightBits));
}  // namespace

size_t EditIndex::KeyHash::operator()(uint64_t k) const noexcept {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    k *= 0xc4ceb9fe1a85ec53ULL;
    k ^= k >> 33;
    return static_cast<size_t>(k);
}

// The masks would fold an outside cell onto another cell's key, so callers must pass cells within
// WorldBounds.
uint64_t EditIndex::CellKey(const Vector3i& c) {
    const uint64_t x = static_cast<uint64_t>(c.x + WorldBounds::kHorizontal) & kHorizontalMask;
    const uint64_t z = static_cast<uint64_t>(c.z + WorldBounds::kHorizontal) & kHorizontalMask;
    const uint64_t y = static_cast<uint64_t>(c.y) & kHeightMask;
    return (x << (kHorizontalBits + kHeightBits)) | (z << kHeightBits) | y;
}

Vector3i EditIndex::Unpack(uint64_t key) {
    const int y = static_cast<int>(key & kHeightMask);
    const int z = static_cast<int>((key >> kHeightBits) & kHorizontalMask) - WorldBounds::kHorizontal;
    const int x = static_cast<int>((key >> (kHorizontalBits + kHeightBits)) & kHorizontalMask) - WorldBounds::kHorizontal;
    return Vector3i(x, y, z);
}

// Going through uint32_t keeps a negative cz from sign-extending over the cx half.
uint64_t EditIndex::ColumnKey(int cx, int cz) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cz);
}

void EditIndex::Clear() {
    columns_.clear();
    slots_.clear();
    cell_count_ = 0;
}

void EditIndex::Reserve(size_t cells) {
    size_t slots = slots_.empty() ? 16 : slots_.size();
    while (slots < 2 * cells) slots *= 2;
    if (slots != slots_.size()) Rehash(slots);
}

// Linear probing ends only at a match or a free slot, so the table must be non-empty and never
// full.
size_t EditIndex::SlotOf(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t i = KeyHash()(key) & mask;
    while (slots_[i].key != kNoKey && slots_[i].key != key) i = (i + 1) & mask;
    return i;
}

void EditIndex::Rehash(size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    for (const Slot& s : old)
        if (s.key != kNoKey) slots_[SlotOf(s.key)] = s;
}

void EditIndex::Add(uint32_t edit, const Vector3i& cell, bool removal) {
    columns_[ColumnKey(cell.x >> Chunk::SIZE_X_BITS, cell.z >> Chunk::SIZE_Z_BITS)].push_back({edit, cell});
    // Growing comes before the slot reference is taken, since a rehash would leave it dangling.
    // With 16 slots, the ninth cell gives 18 > 16 and doubles them to 32.
    if (2 * (cell_count_ + 1) > slots_.size()) Reserve(cell_count_ + 1);
    const uint64_t key = CellKey(cell);
    Slot& s = slots_[SlotOf(key)];
    if (s.key == kNoKey) {
        s.key = key;
        ++cell_count_;
    }
    s.edits.last = edit;
    // Stays set after a later placement: outside the window placements are skipped, yet an earlier
    // removal still empties the cell.
    s.edits.removed = s.edits.removed || removal;
}

const std::vector<EditIndex::Entry>* EditIndex::Column(int cx, int cz) const {
    const auto it = columns_.find(ColumnKey(cx, cz));
    return it == columns_.end() ? nullptr : &it->second;
}

// The pointer goes stale once an Add or Reserve rehashes the table.
const EditIndex::CellEdits* EditIndex::Cell(const Vector3i& cell) const {
    if (slots_.empty() || !WorldBounds::ContainsCell(cell)) return nullptr;
    const Slot& s = slots_[SlotOf(CellKey(cell))];
    return s.key == kNoKey ? nullptr : &s.edits;
}
