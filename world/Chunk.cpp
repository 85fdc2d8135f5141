// Chunk.cpp -- the chunk's renderer on demand and moving local positions back into the chunk.
#include "world/Chunk.h"

#include "world/ChunkRenderer.h"

// Looks up or lazily creates the chunk's scene renderer through one shared reference, and
// separately carries out-of-range local coordinates over into the chunk position.
ChunkRenderer* Chunk::GetChunkRenderer() const { return chunkRenderer.get(); }

ChunkRenderer* Chunk::GetChunkRendererInstance() {
    if (ChunkRenderer* r = chunkRenderer.get()) return r;
    ChunkRenderer* r = ChunkRenderer::CreateChunkRenderer(position, *map, this);
    // Stored so that later calls return this object instead of creating a second one.
    chunkRenderer = r;
    return r;
}

bool Chunk::FixCoords(Vector3i& c, Vector3i& l) {
    bool changed = false;
    if (l.x < 0) { --c.x; l.x += SIZE_X; changed = true; }
    if (l.y < 0) { --c.y; l.y += SIZE_Y; changed = true; }
    if (l.z < 0) { --c.z; l.z += SIZE_Z; changed = true; }
    // A coordinate raised above ends at 15 at most, so no axis moves twice: -1 became 15 one chunk
    // lower, 16 becomes 0 one chunk higher.
    if (l.x >= SIZE_X) { ++c.x; l.x -= SIZE_X; changed = true; }
    if (l.y >= SIZE_Y) { ++c.y; l.y -= SIZE_Y; changed = true; }
    if (l.z >= SIZE_Z) { ++c.z; l.z -= SIZE_Z; changed = true; }
    return changed;
}
