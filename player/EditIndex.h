// EditIndex.h -- the builder's edits indexed by chunk column and by cell, in list order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "world/Vector3i.h"

// Lets a replay visit only the edits of a few columns and tell, for any edited cell, which of its
// edits decides what the cell holds. Entries are added in list order and never removed.
class EditIndex {
public:
    struct Entry {
        uint32_t edit;   // index in the edit list
        Vector3i cell;
    };
    struct CellEdits {
        uint32_t last = 0;      // the cell's latest edit
        bool removed = false;   // any of its edits is a removal
    };

    void Clear();
    // Edit `edit` (larger than every edit added before) at `cell`, a cell of WorldBounds.
    void Add(uint32_t edit, const Vector3i& cell, bool removal);

    // The edits of chunk column (cx, cz), in list order; null when it has none.
    const std::vector<Entry>* Column(int cx, int cz) const;
    // Null for a cell no edit touched.
    const CellEdits* Cell(const Vector3i& cell) const;
    // Every edited cell, each once.
    template <class F>
    void ForEachCell(F&& f) const {
        for (const auto& [key, edits] : cells_) f(Unpack(key), edits);
    }
    size_t CellCount() const { return cells_.size(); }

    // Keys are packed coordinates (cells lie within WorldBounds, so 18 bits per horizontal axis
    // and 9 for y suffice), spread by a mixing hash since neighbouring cells differ in few bits.
    struct KeyHash {
        size_t operator()(uint64_t k) const noexcept;
    };

private:
    static uint64_t CellKey(const Vector3i& c);
    static Vector3i Unpack(uint64_t key);
    static uint64_t ColumnKey(int cx, int cz);

    std::unordered_map<uint64_t, std::vector<Entry>, KeyHash> columns_;
    std::unordered_map<uint64_t, CellEdits, KeyHash> cells_;
};
