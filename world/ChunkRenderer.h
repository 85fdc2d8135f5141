// ChunkRenderer.h -- the component on a chunk's scene object that owns its mesh refresh flags.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshFilter.h"
#include "world/Vector3i.h"

class BlockSet;
class Chunk;
class Map;

class ChunkRenderer : public Component {
public:
    // The map's catalogue, for the materials.
    Ref<BlockSet> blockSet;
    // The chunk this object draws; the map owns it.
    Chunk* chunk = nullptr;
    // The mesh must be rebuilt.
    bool dirty = false;
    // Only the vertex colours must be rebuilt.
    bool lightDirty = false;
    // The mesh filter on the same object, cached at creation.
    Ref<MeshFilter> filter;

    void Awake() override;

    // Creates the chunk's object "(x y z)" under the map's object at chunk position * 16.
    static ChunkRenderer* CreateChunkRenderer(const Vector3i& chunkPosition, Map& map, Chunk* chunk);

    void SetDirty() { dirty = true; }
    void SetLightDirty() { lightDirty = true; }
};
