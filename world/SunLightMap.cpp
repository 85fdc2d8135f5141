// SunLightMap.cpp -- sun level of a cell, raising it below the sun height, the lit columns.
#include "world/SunLightMap.h"

uint8_t SunLightMap::GetLight(int x, int y, int z) const {
    const Vector3i c(x >> 4, y >> 4, z >> 4);
    const Vector3i l(x & 15, y & 15, z & 15);
    if (IsSunLight(c, l, y)) return MAX_LIGHT;
    const Chunk3D<uint8_t>* chunk = lights.GetChunk(c);
    if (!chunk) return MIN_LIGHT;
    const uint8_t v = chunk->Get(l);
    return v > MIN_LIGHT ? v : MIN_LIGHT;
}

// "Direct sun" is the same test GetLight answers 15 by, so a stored level never hides under it.
bool SunLightMap::SetMaxLight(uint8_t level, int x, int y, int z) {
    const Vector3i c(x >> 4, y >> 4, z >> 4);
    const Vector3i l(x & 15, y & 15, z & 15);
    if (IsSunLight(c, l, y)) return false;
    Chunk3D<uint8_t>* chunk = lights.GetChunkInstance(c);
    if (chunk->Get(l) >= level) return false;
    chunk->Set(level, l);
    return true;
}

void SunLightMap::SetColumnLit(int cx, int cz) {
    tracks_lit_ = true;
    lit_.GetInstance(cx, cz);
}
