// EditIndex.cpp -- packed keys and the two indexes of the edit list.
#include "player/EditIndex.h"

#include "world/Chunk.h"
#include "world/WorldBounds.h"

namespace {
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

uint64_t EditIndex::ColumnKey(int cx, int cz) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(cx)) << 32) | static_cast<uint32_t>(cz);
}

void EditIndex::Clear() {
    columns_.clear();
    cells_.clear();
}

void EditIndex::Add(uint32_t edit, const Vector3i& cell, bool removal) {
    columns_[ColumnKey(cell.x >> Chunk::SIZE_X_BITS, cell.z >> Chunk::SIZE_Z_BITS)].push_back({edit, cell});
    CellEdits& e = cells_[CellKey(cell)];
    e.last = edit;
    e.removed = e.removed || removal;
}

const std::vector<EditIndex::Entry>* EditIndex::Column(int cx, int cz) const {
    const auto it = columns_.find(ColumnKey(cx, cz));
    return it == columns_.end() ? nullptr : &it->second;
}

const EditIndex::CellEdits* EditIndex::Cell(const Vector3i& cell) const {
    const auto it = cells_.find(CellKey(cell));
    return it == cells_.end() ? nullptr : &it->second;
}
