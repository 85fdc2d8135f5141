// Map.h -- the world map: owner of every block chunk and of the two light maps.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/LightMap.h"
#include "world/List3D.h"
#include "world/SunLightMap.h"
#include "world/Vector3i.h"

class Block;

// Holds the cells of WorldBounds (y >= 0, far but not unbounded horizontally). Plain SetBlock only
// writes; SetBlockAndRecompute also marks meshes and repairs light. Chunks are never removed or replaced once created.
class Map : public Component {
public:
    // The scene's first BlockSet, found at creation.
    Ref<BlockSet> blockSet;
    // Keyed by chunk coordinate; every chunk y is 0 or more.
    List3D<Chunk> chunks;
    SunLightMap sunLightmap;
    LightMap lightmap;

    void Awake() override;

    BlockSet* GetBlockSet() const { return blockSet.get(); }
    SunLightMap& GetSunLightmap() { return sunLightmap; }
    const SunLightMap& GetSunLightmap() const { return sunLightmap; }
    LightMap& GetLightmap() { return lightmap; }
    const LightMap& GetLightmap() const { return lightmap; }
    List3D<Chunk>& GetChunks() { return chunks; }
    const List3D<Chunk>& GetChunks() const { return chunks; }

    // Null when the chunk does not exist; never creates.
    Chunk* GetChunk(const Vector3i& chunkPosition) const { return chunks.SafeGet(chunkPosition); }
    // Null for a chunk outside WorldBounds (a negative chunk y included); otherwise the chunk,
    // created when absent.
    Chunk* GetChunkInstance(const Vector3i& chunkPosition);

    // The cell, or an empty one when its chunk does not exist (below y = 0 included).
    BlockData GetBlock(int x, int y, int z) const {
        const Chunk* chunk = chunks.SafeGet(x >> Chunk::SIZE_X_BITS, y >> Chunk::SIZE_Y_BITS, z >> Chunk::SIZE_Z_BITS);
        if (!chunk) return {};
        return chunk->GetBlock(x & (Chunk::SIZE_X - 1), y & (Chunk::SIZE_Y - 1), z & (Chunk::SIZE_Z - 1));
    }
    BlockData GetBlock(const Vector3i& p) const { return GetBlock(p.x, p.y, p.z); }

    // Writes the cell, creating its chunk; a cell outside WorldBounds (below y = 0 included) is
    // dropped. Marks nothing dirty and
    // recomputes no light.
    void SetBlock(const BlockData& data, int x, int y, int z);
    void SetBlock(const BlockData& data, const Vector3i& p) { SetBlock(data, p.x, p.y, p.z); }
    // As above with direction Z_PLUS.
    void SetBlock(Block* block, int x, int y, int z) { SetBlock(BlockData(block), x, y, z); }
    void SetBlock(Block* block, const Vector3i& p) { SetBlock(BlockData(block), p.x, p.y, p.z); }

    // Sets the renderer of an existing chunk dirty, creating the renderer if needed; a missing
    // chunk is skipped, not created.
    void SetDirty(const Vector3i& chunkPosition);
    // Writes the cell, marks its chunk and the chunks sharing a face with the cell dirty, then
    // repairs sun light and block light around it.
    void SetBlockAndRecompute(const BlockData& data, const Vector3i& p);
    // One cell of a batch of writes.
    struct CellWrite {
        Vector3i position;
        BlockData data;
    };
    // Writes every cell of the batch (in order, so a later write of a cell wins) and marks as
    // SetBlockAndRecompute does, then repairs sun light and block light once for the whole batch.
    // Meant for many edits that touch few chunks; cells outside WorldBounds are dropped.
    void SetBlocksAndRecompute(const std::vector<CellWrite>& writes);

    // World y of the highest non-empty cell of the column, scanning from the highest chunk row
    // anywhere in the map; 0 when there is none.
    int GetMaxY(int x, int z) const;

private:
    // Marks the cell's chunk and the chunks sharing a face with the cell dirty.
    void MarkAround(const Vector3i& p);
};
