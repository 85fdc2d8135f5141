// CellBox.cpp -- scan boxes cut to the map's chunk list.
#include "motion/CellBox.h"

#include <cmath>

#include "world/Chunk.h"
#include "world/Map.h"

namespace {

// Cuts [lo, hi] to [mapLo, mapHi] in double precision, so that huge and infinite bounds cast
// safely; false when nothing is left (NaN bounds included).
bool CutAxis(double lo, double hi, int mapLo, int mapHi, int32_t& outLo, int32_t& outHi) {
    if (!(lo <= hi)) return false;
    if (lo < mapLo) lo = mapLo;
    if (hi > mapHi) hi = mapHi;
    if (!(lo <= hi)) return false;
    outLo = static_cast<int32_t>(lo);
    outHi = static_cast<int32_t>(hi);
    return true;
}

}  // namespace

CellBox CellBox::AroundCapsule(const Map& map, Vector3 position, float radius, float height) {
    const Vector3 lo(std::floor(position.x - radius), std::floor(position.y), std::floor(position.z - radius));
    const Vector3 hi(std::ceil(position.x + radius), std::ceil(position.y + height), std::ceil(position.z + radius));
    return Cut(map, lo, hi);
}

CellBox CellBox::Cut(const Map& map, Vector3 lo, Vector3 hi) {
    const Vector3i chunkMin = map.GetChunks().GetMin();
    const Vector3i chunkMax = map.GetChunks().GetMax();
    CellBox box;
    box.valid = CutAxis(lo.x, hi.x, chunkMin.x * Chunk::SIZE_X, chunkMax.x * Chunk::SIZE_X - 1, box.min.x, box.max.x) &&
                CutAxis(lo.y, hi.y, chunkMin.y * Chunk::SIZE_Y, chunkMax.y * Chunk::SIZE_Y - 1, box.min.y, box.max.y) &&
                CutAxis(lo.z, hi.z, chunkMin.z * Chunk::SIZE_Z, chunkMax.z * Chunk::SIZE_Z - 1, box.min.z, box.max.z);
    return box;
}
