// LightMap.cpp -- raising a block light level.
#include "world/LightMap.h"

// Splits the position into chunk and local offset (x = -1 gives chunk -1, local 15); equal levels
// return false.
bool LightMap::SetMaxLight(uint8_t level, const Vector3i& p) {
    Chunk3D<uint8_t>* chunk = lights.GetChunkInstance(p.x >> 4, p.y >> 4, p.z >> 4);
    const int lx = p.x & 15, ly = p.y & 15, lz = p.z & 15;
    if (chunk->Get(lx, ly, lz) >= level) return false;
    chunk->Set(level, lx, ly, lz);
    return true;
}
