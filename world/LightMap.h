// LightMap.h -- block light levels of every cell; a stored 0 means never lit.
#pragma once

#include <cstdint>

#include "world/Map3D.h"
#include "world/Vector3i.h"

class LightMap {
public:
    static constexpr uint8_t MIN_LIGHT = 1;

    Map3D<uint8_t> lights;

    // max(stored level, 1).
    uint8_t GetLight(int x, int y, int z) const {
        const uint8_t v = lights.Get(x, y, z);
        return v > MIN_LIGHT ? v : MIN_LIGHT;
    }
    uint8_t GetLight(const Vector3i& p) const { return GetLight(p.x, p.y, p.z); }
    // Stores the level, creating the light chunk.
    void SetLight(uint8_t level, const Vector3i& p) { lights.Set(level, p); }
    // Raises the cell to `level` when it holds less; true when it did. Creates the light chunk.
    bool SetMaxLight(uint8_t level, const Vector3i& p);
};
