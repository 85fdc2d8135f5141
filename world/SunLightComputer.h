// SunLightComputer.h -- sun light: column rays, floods and local repair after edits.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"

class Map;

// Same flood rules as LightComputer, over the sun light map; cells at or above their column's sun
// height are the sources.
class SunLightComputer {
public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;
    static constexpr uint8_t STEP_LIGHT = 1;

    // Sun height of the column = its highest block + 1 (1 for an empty column).
    static void ComputeRayAtPosition(Map& map, int x, int z);
    static void Scatter(Map& map, std::vector<Vector3i>& queue);
    // Repairs sun heights and sun light after the cell at `position` changed: its column's sun
    // height, then a tear-down from a cell that holds a block (alpha blocks pass light on weaker
    // than air) or a flood into and on from an emptied one. Nothing in a column not lit yet.
    static void RecomputeLightAtPosition(Map& map, const Vector3i& position);
    // The same repair after many cells changed at once (all written before the call): their
    // columns' sun heights first, then one tear-down from every cell that holds a block or lost
    // its direct sun, then one flood into every cell that became open to the sun or was emptied.
    // Overlapping tear-downs are walked once instead of once per cell.
    static void RecomputeLightAtPositions(Map& map, const std::vector<Vector3i>& positions);
    // Lets light flow back into `position` from its six neighbours, and on from it.
    static void UpdateLight(Map& map, const Vector3i& position);
    static void RemoveLight(Map& map, const Vector3i& position);
    static void RemoveLight(Map& map, std::vector<Vector3i>& queue);

private:
    static inline std::vector<Vector3i> list;
};
