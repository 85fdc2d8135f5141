// LightComputerUtils.h -- light step of a cell and light-dirty marking shared by the light passes.
#pragma once

#include <cstdint>
#include <vector>

#include "world/BlockData.h"
#include "world/Map.h"
#include "world/Vector3i.h"

class LightComputerUtils {
public:
    // 1 out of an empty cell, 2 out of a cell holding a block: light crossing leaves or water
    // fades twice as fast.
    static int GetLightStep(const BlockData& data) { return data.IsEmpty() ? 1 : 2; }
    // The block-light flood's step out of a cell: an opaque emitter is where its light starts,
    // not a medium it crosses, so it steps 1 (a level-15 lamp gives its neighbours 14); every
    // other cell, an emitting alpha block included, steps as GetLightStep says.
    static int GetBlockLightStep(const BlockData& data) {
        return data.GetLight() > 1 && !data.IsAlpha() ? 1 : GetLightStep(data);
    }
    // Sets lightDirty on the chunk's renderer when the chunk exists and its renderer lives; never
    // creates chunks or renderers.
    static void SetChunkLightDirty(Map& map, const Vector3i& chunkPosition);
    // The cell's chunk, then the chunks across the faces the cell lies on: -x, -y, -z, +x, +y, +z.
    static void SetLightDirty(Map& map, const Vector3i& worldPosition);

    // The flood's step out of `p`: offers `level` to its six neighbours in directions order;
    // alpha ones it raises join `queue`, and every block beside `p` has its chunks marked.
    // `field` is a LightMap or a SunLightMap.
    template <class LightField>
    static void SpreadToNeighbours(Map& map, LightField& field, const Vector3i& p, int level,
                                   std::vector<Vector3i>& queue) {
        for (const Vector3i& dir : Vector3i::directions) {
            const Vector3i n = p + dir;
            const BlockData neighbour = map.GetBlock(n);
            if (neighbour.IsAlpha() && field.SetMaxLight(static_cast<uint8_t>(level), n)) queue.push_back(n);
            if (!neighbour.IsEmpty()) SetLightDirty(map, n);
        }
    }

    // The removal's step out of `p`, whose light would reach its neighbours at `next`: alpha
    // neighbours brighter than that are lit from elsewhere and become sources, the others join
    // `queue` to be torn down; with `emittersAreSources`, emitting neighbours are sources too.
    template <class LightField>
    static void TearDownNeighbours(Map& map, const LightField& field, const Vector3i& p, int next,
                                   bool emittersAreSources, std::vector<Vector3i>& queue,
                                   std::vector<Vector3i>& sources) {
        for (const Vector3i& dir : Vector3i::directions) {
            const Vector3i n = p + dir;
            const BlockData neighbour = map.GetBlock(n);
            if (neighbour.IsAlpha()) {
                if (field.GetLight(n) > next)
                    sources.push_back(n);
                else
                    queue.push_back(n);
            }
            if (emittersAreSources && neighbour.GetLight() > 1) sources.push_back(n);
            if (!neighbour.IsEmpty()) SetLightDirty(map, n);
        }
    }
};
