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
    // Repairs sun heights and sun light after the cell at `position` changed.
    static void RecomputeLightAtPosition(Map& map, const Vector3i& position);
    // Lets light flow back into `position` from its six neighbours.
    static void UpdateLight(Map& map, const Vector3i& position);
    static void RemoveLight(Map& map, const Vector3i& position);
    static void RemoveLight(Map& map, std::vector<Vector3i>& queue);

private:
    static inline std::vector<Vector3i> list;
};
