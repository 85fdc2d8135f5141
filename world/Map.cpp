// Map.cpp -- chunk creation, cell writes, dirty marking after edits and the column height scan.
#include "world/Map.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "world/ChunkRenderer.h"
#include "world/LightComputer.h"
#include "world/SunLightComputer.h"
#include "world/WorldBounds.h"

// Carries an edit from cell write to dirty marking to sun light and then block light. The write
// must come first, because the sun repair reads the blocks back through GetBlock and GetMaxY.
// Chunks are created only through GetChunkInstance, which refuses coordinates outside the bounds;
// marking and the height scan look up existing chunks and skip missing ones.
void Map::Awake() { blockSet = gameObject().scene().FindObjectOfType<BlockSet>(); }

Chunk* Map::GetChunkInstance(const Vector3i& c) {
    if (!WorldBounds::ContainsChunk(c)) return nullptr;
    if (Chunk* chunk = chunks.SafeGet(c)) return chunk;
    return chunks.AddOrReplace(std::make_unique<Chunk>(this, c), c);
}

void Map::SetBlock(const BlockData& data, int x, int y, int z) {
    if (!WorldBounds::ContainsCell(x, y, z)) return;
    Chunk* chunk = GetChunkInstance(Chunk::ToChunkPosition(x, y, z));
    if (chunk) chunk->SetBlock(data, Chunk::ToLocalPosition(x, y, z));
}

void Map::SetDirty(const Vector3i& c) {
    if (Chunk* chunk = GetChunk(c)) chunk->GetChunkRendererInstance()->SetDirty();
}

void Map::SetBlockAndRecompute(const BlockData& data, const Vector3i& p) {
    // Nothing changes outside the bounds, and the light floods must not start from there.
    if (!WorldBounds::ContainsCell(p)) return;
    SetBlock(data, p);
    MarkAround(p);
    SunLightComputer::RecomputeLightAtPosition(*this, p);
    LightComputer::RecomputeLightAtPosition(*this, p);
}

void Map::SetBlocksAndRecompute(const std::vector<CellWrite>& writes) {
    std::vector<Vector3i> written;
    written.reserve(writes.size());
    for (const CellWrite& w : writes) {
        if (!WorldBounds::ContainsCell(w.position)) continue;
        SetBlock(w.data, w.position);
        MarkAround(w.position);
        written.push_back(w.position);
    }
    if (written.empty()) return;
    // Runs after the whole loop, so each column's height scan sees the final blocks, not a
    // half-applied batch.
    SunLightComputer::RecomputeLightAtPositions(*this, written);
    LightComputer::RecomputeLightAtPositions(*this, written);
}

void Map::MarkAround(const Vector3i& p) {
    const Vector3i c = Chunk::ToChunkPosition(p);
    const Vector3i l = Chunk::ToLocalPosition(p);
    SetDirty(c);
    // A cell at x = 16 is local 0 of chunk 1, so chunk 0 is marked too. A chunk's corner cell
    // marks four chunks; diagonal ones are left alone.
    if (l.x == 0) SetDirty(c - Vector3i::right);
    if (l.y == 0) SetDirty(c - Vector3i::up);
    if (l.z == 0) SetDirty(c - Vector3i::forward);
    if (l.x == Chunk::SIZE_X - 1) SetDirty(c + Vector3i::right);
    if (l.y == Chunk::SIZE_Y - 1) SetDirty(c + Vector3i::up);
    if (l.z == Chunk::SIZE_Z - 1) SetDirty(c + Vector3i::forward);
}

int Map::GetMaxY(int x, int z) const {
    // The shift rounds down, so x = -1 lands in chunk -1 with local 15; division would give chunk
    // 0.
    const int cx = x >> Chunk::SIZE_X_BITS, cz = z >> Chunk::SIZE_Z_BITS;
    const int lx = x & (Chunk::SIZE_X - 1), lz = z & (Chunk::SIZE_Z - 1);
    // From one above the highest chunk row that can exist anywhere in the map.
    for (int cy = chunks.GetMaxY(); cy >= chunks.GetMinY() && cy >= 0; --cy) {
        const Chunk* chunk = chunks.SafeGet(cx, cy, cz);
        if (!chunk) continue;
        for (int ly = Chunk::SIZE_Y - 1; ly >= 0; --ly)
            if (!chunk->GetBlock(lx, ly, lz).IsEmpty()) return cy * Chunk::SIZE_Y + ly;
    }
    // Also the result for a block at y = 0; the sun height becomes 1 either way.
    return 0;
}
