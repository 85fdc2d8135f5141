// ColumnMap.h -- which chunk columns the world generator has taken, and the closest one it has not.
#pragma once

#include <optional>

#include "world/List2D.h"
#include "world/Vector3i.h"

class ColumnMap {
public:
    struct ColumnChunk {
        bool built = false;
    };

    // Keyed by chunk column (cx, cz).
    List2D<ColumnChunk> columns;

    ColumnMap() = default;

    // The record, created (not built) on first use.
    ColumnChunk* GetColumnChunk(int cx, int cz) { return columns.GetInstance(cx, cz); }
    // Creates the record when absent, so the answer is then false.
    bool IsBuilt(int cx, int cz) { return GetColumnChunk(cx, cz)->built; }
    void SetBuilt(int cx, int cz) { GetColumnChunk(cx, cz)->built = true; }
    // The closest column within radius `rad` of (cx, cz) that is not built, as (cx', 0, cz');
    // ties keep the first in scan order (lowest z, then lowest x). Every tested column gets a
    // record, so the search grows `columns` over the whole square.
    std::optional<Vector3i> GetClosestEmptyColumn(int cx, int cz, int rad);
};
