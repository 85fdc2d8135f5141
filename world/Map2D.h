// Map2D.h -- sparse unbounded 2D grid of values kept in 16 x 16 chunks (sun-ray heights).
#pragma once

#include "world/Chunk2D.h"
#include "world/List2D.h"

// Cells of chunks never written read `defaultValue`; a chunk created by a write starts with every
// cell at the zero value of I, not at the default.
template <class I>
class Map2D {
public:
    Map2D() = default;
    explicit Map2D(I defaultValue) : defaultValue_(defaultValue) {}

    void Set(I val, int x, int z) { GetChunkInstance(x >> 4, z >> 4)->Set(val, x & 15, z & 15); }
    I Get(int x, int z) const {
        const Chunk2D<I>* chunk = GetChunk(x >> 4, z >> 4);
        return chunk ? chunk->Get(x & 15, z & 15) : defaultValue_;
    }

    Chunk2D<I>* GetChunkInstance(int cx, int cz) { return chunks_.GetInstance(cx, cz); }
    // Null when the chunk was never written.
    Chunk2D<I>* GetChunk(int cx, int cz) const { return chunks_.SafeGet(cx, cz); }

    I GetDefaultValue() const { return defaultValue_; }

private:
    List2D<Chunk2D<I>> chunks_;
    I defaultValue_{};
};
