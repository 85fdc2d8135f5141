// SunLightMap.h -- sun height of every column and the stored sun level of cells below it.
#pragma once

#include <cstdint>

#include "world/List2D.h"
#include "world/Map2D.h"
#include "world/Map3D.h"
#include "world/Vector3i.h"

// Cells at or above their column's sun height are in direct sun and read 15 whatever is stored.
// A column whose rays chunk was never written has no direct sun at all; a column never computed
// inside an existing rays chunk has height 0, so it is sunlit from y = 0 up.
class SunLightMap {
public:
    static constexpr uint8_t MIN_LIGHT = 1;
    static constexpr uint8_t MAX_LIGHT = 15;

    Map2D<int16_t> rays;
    Map3D<uint8_t> lights;

    void SetSunHeight(int height, int x, int z) { rays.Set(static_cast<int16_t>(height), x, z); }
    // 0 for a column never written.
    int GetSunHeight(int x, int z) const { return rays.Get(x, z); }

    // False when the rays chunk of the cell's chunk column does not exist.
    bool IsSunLight(const Vector3i& chunkPosition, const Vector3i& localPosition, int worldY) const {
        const Chunk2D<int16_t>* column = rays.GetChunk(chunkPosition.x, chunkPosition.z);
        return column && column->Get(localPosition.x, localPosition.z) <= worldY;
    }
    // A column never written counts as height 0.
    bool IsSunLight(int x, int y, int z) const { return GetSunHeight(x, z) <= y; }

    uint8_t GetLight(int x, int y, int z) const;
    uint8_t GetLight(const Vector3i& p) const { return GetLight(p.x, p.y, p.z); }
    void SetLight(uint8_t level, int x, int y, int z) { lights.Set(level, x, y, z); }
    void SetLight(uint8_t level, const Vector3i& p) { lights.Set(level, p); }
    void SetLight(uint8_t level, const Vector3i& chunkPosition, const Vector3i& localPosition) {
        lights.GetChunkInstance(chunkPosition)->Set(level, localPosition);
    }
    // False when the cell is in direct sun; otherwise raises it to `level` when it holds less.
    bool SetMaxLight(uint8_t level, int x, int y, int z);
    bool SetMaxLight(uint8_t level, const Vector3i& p) { return SetMaxLight(level, p.x, p.y, p.z); }

    // Chunk columns the sun pass of a generated column has reached. Sun light means something
    // only there: before its pass a column holds no terrain, only edits, so the repairs after
    // edits travel through lit columns alone, and light merely enters the first cells of the
    // others, as the sun pass lets it. A map no sun pass has reached (one built by hand) counts
    // every column as lit.
    void SetColumnLit(int cx, int cz);
    bool IsColumnLit(int cx, int cz) const { return !tracks_lit_ || lit_.SafeGet(cx, cz) != nullptr; }
    bool IsLitCell(int x, int z) const { return IsColumnLit(x >> 4, z >> 4); }
    bool IsLitCell(const Vector3i& p) const { return IsLitCell(p.x, p.z); }

private:
    struct LitColumn {};
    List2D<LitColumn> lit_;
    bool tracks_lit_ = false;
};
