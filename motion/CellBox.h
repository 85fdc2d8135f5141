// CellBox.h -- a box of integer cells to scan, cut to the cells a map can hold.
#pragma once

#include "platform/math/Vector3.h"
#include "world/Vector3i.h"

class Map;

// Inclusive bounds. Cells outside the map's chunk list are always empty, so leaving them out of a
// scan changes no answer and keeps the work small at far-away or non-finite positions.
struct CellBox {
    Vector3i min;
    Vector3i max;
    // False when no cell is left to scan.
    bool valid = false;

    // The cells of a capsule standing at `position`: x from floor(p.x - radius) to
    // ceil(p.x + radius), y from floor(p.y) to ceil(p.y + height), z as x.
    static CellBox AroundCapsule(const Map& map, Vector3 position, float radius, float height);
    // The cells from `lo` to `hi` (whole numbers, lo <= hi per axis), cut to the map.
    static CellBox Cut(const Map& map, Vector3 lo, Vector3 hi);
};
