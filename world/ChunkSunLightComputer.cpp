// ChunkSunLightComputer.cpp -- rays and the sun flood of a chunk column just generated.
#include "world/ChunkSunLightComputer.h"

#include <algorithm>

#include "world/Chunk.h"
#include "world/ColumnMap.h"
#include "world/LightComputerUtils.h"
#include "world/Map.h"
#include "world/SunLightComputer.h"

void ChunkSunLightComputer::ComputeRays(Map& map, int cx, int cz) {
    const int x0 = cx * Chunk::SIZE_X, z0 = cz * Chunk::SIZE_Z;
    for (int z = z0 - 1; z <= z0 + Chunk::SIZE_Z; ++z)
        for (int x = x0 - 1; x <= x0 + Chunk::SIZE_X; ++x) SunLightComputer::ComputeRayAtPosition(map, x, z);
}

void ChunkSunLightComputer::Scatter(Map& map, ColumnMap& columnMap, int cx, int cz) {
    SunLightMap& sun = map.GetSunLightmap();
    // From here on the repairs after edits carry light through this column too.
    sun.SetColumnLit(cx, cz);
    list.clear();
    const int x0 = cx * Chunk::SIZE_X, z0 = cz * Chunk::SIZE_Z;
    for (int x = x0; x < x0 + Chunk::SIZE_X; ++x)
        for (int z = z0; z < z0 + Chunk::SIZE_Z; ++z) {
            const int top = ComputeMaxY(sun, x, z);
            for (int y = 0; y <= top; ++y)
                if (sun.GetLight(x, y, z) > MIN_LIGHT) list.push_back(Vector3i(x, y, z));
        }
    Scatter(map, columnMap, list);
}

void ChunkSunLightComputer::Scatter(Map& map, ColumnMap& columnMap, std::vector<Vector3i>& queue) {
    SunLightMap& sun = map.GetSunLightmap();
    for (size_t i = 0; i < queue.size(); ++i) {
        const Vector3i p = queue[i];
        if (p.y < 0) continue;
        // Light enters cells of columns not built yet but does not travel on from them.
        if (!columnMap.IsBuilt(p.x >> Chunk::SIZE_X_BITS, p.z >> Chunk::SIZE_Z_BITS)) continue;
        const int next = sun.GetLight(p) - LightComputerUtils::GetLightStep(map.GetBlock(p));
        if (next <= MIN_LIGHT) continue;
        LightComputerUtils::SpreadToNeighbours(map, sun, p, next, queue);
    }
}

int ChunkSunLightComputer::ComputeMaxY(const SunLightMap& sun, int x, int z) {
    return std::max({sun.GetSunHeight(x, z), sun.GetSunHeight(x - 1, z), sun.GetSunHeight(x + 1, z),
                     sun.GetSunHeight(x, z - 1), sun.GetSunHeight(x, z + 1)});
}
