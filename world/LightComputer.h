// LightComputer.h -- block light: floods from emitting blocks and local repair after edits.
#pragma once

#include <cstdint>
#include <vector>

#include "world/Vector3i.h"

class Map;

// Floods visit neighbours in Vector3i::directions order; queues are walked by index while they
// grow, and cells with y < 0 are skipped. Precondition of every pass: the map's cells are final
// (the edit has been written).
class LightComputer {
public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;
    static constexpr uint8_t STEP_LIGHT = 1;

    // Repairs block light after the cell at `position` changed.
    static void RecomputeLightAtPosition(Map& map, const Vector3i& position);
    // A cell that held light and now emits less is torn down; otherwise, if light can enter it,
    // its neighbours' light flows in; an emitter floods.
    // The same repair after many cells changed at once (all written before the call): one
    // tear-down from every cell to tear down, then one flood from every emitter and every cell
    // whose light flows into an opened one.
    static void RecomputeLightAtPositions(Map& map, const std::vector<Vector3i>& positions);
    static void Scatter(Map& map, const Vector3i& position);
    // Raises emitting cells of `queue` to their level, then floods; `queue` grows while walked.
    static void Scatter(Map& map, std::vector<Vector3i>& queue);
    static void RemoveLight(Map& map, const Vector3i& position);
    // Tears down the light reachable downhill from `queue`, then refloods from the brighter cells
    // and emitters met at its edge.
    static void RemoveLight(Map& map, std::vector<Vector3i>& queue);

private:
    // Reused by every pass; one pass at a time.
    static inline std::vector<Vector3i> list;
};
