// LightComputerUtils.h -- light step of a cell and light-dirty marking shared by the light passes.
#pragma once

#include "world/BlockData.h"
#include "world/Vector3i.h"

class Map;

class LightComputerUtils {
public:
    // 1 out of an empty cell, 2 out of a cell holding a block: light crossing leaves or water
    // fades twice as fast.
    static int GetLightStep(const BlockData& data) { return data.IsEmpty() ? 1 : 2; }
    // Sets lightDirty on the chunk's renderer when the chunk exists and its renderer lives; never
    // creates chunks or renderers.
    static void SetChunkLightDirty(Map& map, const Vector3i& chunkPosition);
    // The cell's chunk, then the chunks across the faces the cell lies on: -x, -y, -z, +x, +y, +z.
    static void SetLightDirty(Map& map, const Vector3i& worldPosition);
};
