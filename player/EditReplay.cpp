// EditReplay.cpp -- planning the cells a replay revisits and rewriting them chunk by chunk.
#include "player/EditReplay.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/Map.h"
#include "world/WorldBounds.h"
#include "player/Builder.h"

namespace {

constexpr int kChunksAcross = WorldBounds::kHorizontal / Chunk::SIZE_X;

Vector3i StoredCell(const Vector3& v) {
    return Vector3i(static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z));
}

// Cells in chunk order (chunk x, z, y, then the cell's x, z, y within it) are the cells sorted by
// this key, computed once per cell: a cell of WorldBounds has a chunk x and z in
// [-kChunksAcross, kChunksAcross) and a chunk y below 32.
constexpr int kLocalBits = 4, kChunkYBits = 5, kChunkBits = 13;
static_assert(Chunk::SIZE_X == 1 << kLocalBits && Chunk::SIZE_Y == 1 << kLocalBits && Chunk::SIZE_Z == 1 << kLocalBits);
static_assert(WorldBounds::kHeight / Chunk::SIZE_Y <= 1 << kChunkYBits && 2 * kChunksAcross <= 1 << kChunkBits);
constexpr int kChunkYShift = 3 * kLocalBits, kChunkZShift = kChunkYShift + kChunkYBits, kChunkXShift = kChunkZShift + kChunkBits;

uint64_t OrderKey(const Vector3i& c) {
    const uint64_t cx = static_cast<uint64_t>((c.x >> kLocalBits) + kChunksAcross);
    const uint64_t cz = static_cast<uint64_t>((c.z >> kLocalBits) + kChunksAcross);
    const uint64_t cy = static_cast<uint64_t>(c.y >> kLocalBits);
    const uint64_t local = static_cast<uint64_t>(((c.x & 15) << 8) | ((c.z & 15) << 4) | (c.y & 15));
    return (cx << kChunkXShift) | (cz << kChunkZShift) | (cy << kChunkYShift) | local;
}

Vector3i FromOrderKey(uint64_t k) {
    const int cx = static_cast<int>(k >> kChunkXShift) - kChunksAcross;
    const int cz = static_cast<int>((k >> kChunkZShift) & ((1u << kChunkBits) - 1)) - kChunksAcross;
    const int cy = static_cast<int>((k >> kChunkYShift) & ((1u << kChunkYBits) - 1));
    return Vector3i(cx * 16 + static_cast<int>((k >> 8) & 15), cy * 16 + static_cast<int>(k & 15),
                    cz * 16 + static_cast<int>((k >> 4) & 15));
}

// The cells' keys, sorted, each once.
std::vector<uint64_t> Ordered(const std::vector<Vector3i>& cells) {
    std::vector<uint64_t> keys;
    keys.reserve(cells.size());
    for (const Vector3i& c : cells) keys.push_back(OrderKey(c));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// The chunk columns a window's cells can lie in, clamped to the world; empty for a window whose
// centre is not finite (it holds no cell).
struct ColumnRange {
    int x0 = 0, x1 = -1, z0 = 0, z1 = -1;
    bool Holds(int cx, int cz) const { return cx >= x0 && cx <= x1 && cz >= z0 && cz <= z1; }
};

ColumnRange RangeOf(const EditReplay::Window& w) {
    ColumnRange r;
    if (!std::isfinite(w.centre.x) || !std::isfinite(w.centre.z) || !std::isfinite(w.halfX) || !std::isfinite(w.halfZ))
        return r;
    auto column = [](double v) {
        const double c = std::floor(v / Chunk::SIZE_X);
        return static_cast<int>(std::clamp(c, -static_cast<double>(kChunksAcross), static_cast<double>(kChunksAcross)));
    };
    r.x0 = column(static_cast<double>(w.centre.x) - w.halfX);
    r.x1 = column(static_cast<double>(w.centre.x) + w.halfX);
    r.z0 = column(static_cast<double>(w.centre.z) - w.halfZ);
    r.z1 = column(static_cast<double>(w.centre.z) + w.halfZ);
    return r;
}

enum class Cover { none, some, all };

// How much of chunk column (cx, cz) the window holds.
Cover CoverOf(const EditReplay::Window& w, int cx, int cz) {
    const float x0 = static_cast<float>(cx * Chunk::SIZE_X), x1 = x0 + (Chunk::SIZE_X - 1);
    const float z0 = static_cast<float>(cz * Chunk::SIZE_Z), z1 = z0 + (Chunk::SIZE_Z - 1);
    const bool anyX = w.centre.x - w.halfX < x1 && x0 < w.centre.x + w.halfX;
    const bool anyZ = w.centre.z - w.halfZ < z1 && z0 < w.centre.z + w.halfZ;
    if (!anyX || !anyZ) return Cover::none;
    if (w.InX(x0) && w.InX(x1) && w.InZ(z0) && w.InZ(z1)) return Cover::all;
    return Cover::some;
}

}  // namespace

void EditReplay::ColumnWritten(int cx, int cz) { written_columns_.emplace_back(cx, cz); }

void EditReplay::Sync(const Edits& edits) {
    if (edits.cells.size() < indexed_) {
        index_.Clear();
        indexed_ = 0;
        replayed_ = 0;
        last_.reset();
    }
    // A long list (a save loaded) is indexed without regrowing the cell table on the way.
    index_.Reserve(index_.CellCount() + (edits.cells.size() - indexed_));
    for (size_t k = indexed_; k < edits.cells.size(); ++k) {
        // Such an edit was told of when the save was read, and every replay skips it.
        if (!WorldBounds::ContainsStoredCell(edits.cells[k])) continue;
        index_.Add(static_cast<uint32_t>(k), StoredCell(edits.cells[k]), !edits.placed[k]);
    }
    indexed_ = edits.cells.size();
}

void EditReplay::PlanAll(const Edits& edits, const Window& window) {
    Sync(edits);
    last_.reset();
    Plan(edits, window);
}

void EditReplay::Plan(const Edits& edits, const Window& window) {
    Sync(edits);
    // The columns just built and the new edits go first: they lie where the player is, while the
    // cells a window move concerns lie at its edge, 80 cells and more away.
    std::vector<Vector3i> cells, moved;
    if (!last_) {
        cells.reserve(index_.CellCount());
        index_.ForEachCell([&](const Vector3i& c, const EditIndex::CellEdits&) { cells.push_back(c); });
    } else {
        for (const auto& [cx, cz] : written_columns_) PlanColumn(cx, cz, cells);
        for (size_t k = replayed_; k < edits.cells.size(); ++k)
            if (WorldBounds::ContainsStoredCell(edits.cells[k])) cells.push_back(StoredCell(edits.cells[k]));
        if (!(*last_ == window)) PlanWindowMove(*last_, window, moved);
    }
    const std::vector<uint64_t> first = Ordered(cells), then = Ordered(moved);
    std::vector<uint64_t> rest;
    std::set_difference(then.begin(), then.end(), first.begin(), first.end(), std::back_inserter(rest));
    plan_.clear();
    plan_.reserve(first.size() + rest.size());
    for (const uint64_t k : first) plan_.push_back(FromOrderKey(k));
    for (const uint64_t k : rest) plan_.push_back(FromOrderKey(k));
    next_ = 0;
    written_ = 0;
    window_ = window;
    last_ = window;
    replayed_ = edits.cells.size();
    written_columns_.clear();
}

void EditReplay::PlanColumn(int cx, int cz, std::vector<Vector3i>& cells) const {
    // Terrain writes a one-cell border around its column, and grass follows it there.
    const int x0 = cx * Chunk::SIZE_X - 1, x1 = cx * Chunk::SIZE_X + Chunk::SIZE_X;
    const int z0 = cz * Chunk::SIZE_Z - 1, z1 = cz * Chunk::SIZE_Z + Chunk::SIZE_Z;
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            const std::vector<EditIndex::Entry>* entries = index_.Column(cx + dx, cz + dz);
            if (!entries) continue;
            for (const EditIndex::Entry& e : *entries)
                if (e.cell.x >= x0 && e.cell.x <= x1 && e.cell.z >= z0 && e.cell.z <= z1) cells.push_back(e.cell);
        }
    }
}

void EditReplay::PlanWindowMove(const Window& from, const Window& to, std::vector<Vector3i>& cells) const {
    const ColumnRange a = RangeOf(from), b = RangeOf(to);
    auto visit = [&](int cx, int cz) {
        const Cover was = CoverOf(from, cx, cz), is = CoverOf(to, cx, cz);
        if (was == is && was != Cover::some) return;
        const std::vector<EditIndex::Entry>* entries = index_.Column(cx, cz);
        if (!entries) return;
        for (const EditIndex::Entry& e : *entries)
            if (from.Contains(e.cell) != to.Contains(e.cell)) cells.push_back(e.cell);
    };
    for (int cz = a.z0; cz <= a.z1; ++cz)
        for (int cx = a.x0; cx <= a.x1; ++cx) visit(cx, cz);
    for (int cz = b.z0; cz <= b.z1; ++cz)
        for (int cx = b.x0; cx <= b.x1; ++cx)
            if (!a.Holds(cx, cz)) visit(cx, cz);
}

std::optional<BlockData> EditReplay::Target(const Vector3i& cell, const BlockSet* set, const Edits& edits) const {
    const EditIndex::CellEdits* e = index_.Cell(cell);
    if (!e) return std::nullopt;
    if (window_.Contains(cell)) {
        const size_t k = e->last;
        if (!edits.placed[k]) return BlockData();
        // A name the block set does not know writes an empty cell.
        Block* block = set ? set->GetBlock(edits.names[k]) : nullptr;
        return block ? BlockData(block, Builder::DirectionDEserialize(edits.directions[k])) : BlockData();
    }
    if (e->removed) return BlockData();
    return std::nullopt;
}

bool EditReplay::ApplySome(Map& map, const BlockSet* set, const Edits& edits, size_t budget) {
    Sync(edits);
    // One light repair for everything rewritten in this call: neighbouring chunks' tear-downs
    // reach into each other (up to 14 cells), and a shared pass walks their overlap once. The plan
    // runs chunk by chunk, so a call's cells lie in few chunks.
    std::vector<Map::CellWrite> writes;
    for (; next_ < plan_.size() && writes.size() < budget; ++next_) {
        const Vector3i c = plan_[next_];
        const std::optional<BlockData> target = Target(c, set, edits);
        if (target && !(map.GetBlock(c) == *target)) writes.push_back({c, *target});
    }
    if (!writes.empty()) map.SetBlocksAndRecompute(writes);
    written_ += writes.size();
    return next_ >= plan_.size();
}

void EditReplay::Replayed(const Edits& edits, const Window& window) {
    Sync(edits);
    plan_.clear();
    next_ = 0;
    last_ = window;
    replayed_ = edits.cells.size();
    written_columns_.clear();
}
