// LightComputerUtils.cpp -- marking the chunks whose vertex colours read a changed cell.
#include "world/LightComputerUtils.h"

#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/Map.h"

// Flags the renderers of chunks touched by a light change. SetLightDirty splits a world cell into
// chunk and local positions, then passes each affected chunk to SetChunkLightDirty.
void LightComputerUtils::SetChunkLightDirty(Map& map, const Vector3i& c) {
    if (Chunk* chunk = map.GetChunk(c))
        if (ChunkRenderer* r = chunk->GetChunkRenderer()) r->SetLightDirty();
}

void LightComputerUtils::SetLightDirty(Map& map, const Vector3i& p) {
    const Vector3i c = Chunk::ToChunkPosition(p);
    const Vector3i l = Chunk::ToLocalPosition(p);
    SetChunkLightDirty(map, c);
    // The six tests are independent because a cell can lie on several faces: local (0, 0, 0) marks
    // its own chunk and those at -x, -y and -z.
    if (l.x == 0) SetChunkLightDirty(map, c - Vector3i::right);
    if (l.y == 0) SetChunkLightDirty(map, c - Vector3i::up);
    if (l.z == 0) SetChunkLightDirty(map, c - Vector3i::forward);
    if (l.x == Chunk::SIZE_X - 1) SetChunkLightDirty(map, c + Vector3i::right);
    if (l.y == Chunk::SIZE_Y - 1) SetChunkLightDirty(map, c + Vector3i::up);
    if (l.z == Chunk::SIZE_Z - 1) SetChunkLightDirty(map, c + Vector3i::forward);
}
