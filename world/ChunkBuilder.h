// ChunkBuilder.h -- the chunk pass: every cell of a chunk through its kind's builder into the shared mesh builder.
#pragma once

#include <memory>

#include "world/MeshBuilder.h"

class Chunk;
class Mesh;

// Main thread only: passes never overlap, so one mesh builder and one copy of the cells serve
// every chunk.
class ChunkBuilder {
public:
    // Filled by every pass; read it right after.
    static inline MeshBuilder meshData;

    // Clears meshData and appends every cell of the chunk, z outermost, then y, then x. Empty
    // cells and cells at world y = 0 are never meshed. onlyLight fills the colours alone.
    static void Build(const Chunk& chunk, bool onlyLight);
    // A full pass into `mesh` (made when null); null when the chunk has nothing to draw.
    static std::shared_ptr<Mesh> BuildChunk(std::shared_ptr<Mesh> mesh, const Chunk& chunk);
    // A light-only pass whose colours replace the mesh's. A light-only pass assumes the faces
    // have not changed since the last full build; when its colour count differs from the mesh's
    // vertex count (a neighbouring chunk's cells were written without marking this one) the mesh
    // is left as it was and the answer is false: the caller then rebuilds in full.
    static bool BuildChunkLighting(Mesh& mesh, const Chunk& chunk);
};
