// Map3D.h -- sparse unbounded 3D grid of values kept in 16 x 16 x 16 chunks (light levels).
#pragma once

#include "world/Chunk3D.h"
#include "world/List3D.h"
#include "world/Vector3i.h"

// Any chunk coordinate is accepted, negative y included. Cells of chunks never written read
// `defaultValue`; a chunk created by a write starts with every cell at the zero value of I.
template <class I>
class Map3D {
public:
    Map3D() = default;
    explicit Map3D(I defaultValue) : defaultValue_(defaultValue) {}

    void Set(I val, int x, int y, int z) { GetChunkInstance(x >> 4, y >> 4, z >> 4)->Set(val, x & 15, y & 15, z & 15); }
    void Set(I val, const Vector3i& p) { Set(val, p.x, p.y, p.z); }
    I Get(int x, int y, int z) const {
        const Chunk3D<I>* chunk = GetChunk(x >> 4, y >> 4, z >> 4);
        return chunk ? chunk->Get(x & 15, y & 15, z & 15) : defaultValue_;
    }
    I Get(const Vector3i& p) const { return Get(p.x, p.y, p.z); }

    Chunk3D<I>* GetChunkInstance(int cx, int cy, int cz) { return chunks_.GetInstance(cx, cy, cz); }
    Chunk3D<I>* GetChunkInstance(const Vector3i& c) { return chunks_.GetInstance(c); }
    // Null when the chunk was never written.
    Chunk3D<I>* GetChunk(int cx, int cy, int cz) const { return chunks_.SafeGet(cx, cy, cz); }
    Chunk3D<I>* GetChunk(const Vector3i& c) const { return chunks_.SafeGet(c); }

    I GetDefaultValue() const { return defaultValue_; }

private:
    List3D<Chunk3D<I>> chunks_;
    I defaultValue_{};
};
