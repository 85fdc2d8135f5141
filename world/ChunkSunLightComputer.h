// ChunkSunLightComputer.h -- sun rays and sun light of a newly generated chunk column.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"

class ColumnMap;
class Map;
class SunLightMap;

class ChunkSunLightComputer {
public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;
    static constexpr uint8_t STEP_LIGHT = 1;

    // Rays of the column's 16 x 16 cells and of the ring one cell wide around them.
    static void ComputeRays(Map& map, int cx, int cz);
    // Floods the column's sun light and marks the column lit; light enters cells of columns not
    // built yet but travels no further from them.
    static void Scatter(Map& map, ColumnMap& columnMap, int cx, int cz);
    static void Scatter(Map& map, ColumnMap& columnMap, std::vector<Vector3i>& queue);
    // The largest sun height of the column (x, z) and its four horizontal neighbours.
    static int ComputeMaxY(const SunLightMap& sunLightMap, int x, int z);

private:
    static inline std::vector<Vector3i> list;
};
