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
    // Room for `cells` edited cells in all, so that a long list is indexed without regrowing.
    void Reserve(size_t cells);
    // Edit `edit` (larger than every edit added before) at `cell`, a cell of WorldBounds.
    void Add(uint32_t edit, const Vector3i& cell, bool removal);

    // The edits of chunk column (cx, cz), in list order; null when it has none.
    const std::vector<Entry>* Column(int cx, int cz) const;
    // Null for a cell no edit touched.
    const CellEdits* Cell(const Vector3i& cell) const;
    // Every edited cell, each once.
    template <class F>
    void ForEachCell(F&& f) const {
        for (const Slot& s : slots_)
            if (s.key != kNoKey) f(Unpack(s.key), s.edits);
    }
    size_t CellCount() const { return cell_count_; }

    // Keys are packed coordinates (cells lie within WorldBounds, so 18 bits per horizontal axis
    // and 9 for y suffice), spread by a mixing hash since neighbouring cells differ in few bits.
    struct KeyHash {
        size_t operator()(uint64_t k) const noexcept;
    };

private:
    // The cells are kept in one open-addressed table (a replay of a long list looks up every
    // edited cell, and nodes scattered over the heap made those lookups most of its cost). A
    // cell strictly inside WorldBounds never packs to 0, which marks a free slot.
    static constexpr uint64_t kNoKey = 0;
    struct Slot {
        uint64_t key = kNoKey;
        CellEdits edits;
    };

    static uint64_t CellKey(const Vector3i& c);
    static Vector3i Unpack(uint64_t key);
    static uint64_t ColumnKey(int cx, int cz);
    // The slot of `key`, or the free one where it would go.
    size_t SlotOf(uint64_t key) const;
    // Rehashes into `slots` slots (a power of two).
    void Rehash(size_t slots);

    std::unordered_map<uint64_t, std::vector<Entry>, KeyHash> columns_;
    std::vector<Slot> slots_;   // a power of two in size, at most half full
    size_t cell_count_ = 0;
};
