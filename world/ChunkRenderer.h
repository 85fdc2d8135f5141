// ChunkRenderer.h -- the component on a chunk's scene object: its refresh flags and its mesh rebuilds.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/MeshFilter.h"
#include "world/Vector3i.h"

class BlockSet;
class Chunk;
class Map;
class MeshRenderer;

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

    // Caches the mesh filter and the mesh renderer. The engine has no static-object flag to set.
    void Awake() override;
    // A full rebuild when dirty (which refreshes the colours too), else a colour rebuild when
    // light-dirty. Every marked renderer rebuilds in its own step, however many there are.
    void Update() override;

    // Creates the chunk's object "(x y z)" under the map's object at chunk position * 16.
    static ChunkRenderer* CreateChunkRenderer(const Vector3i& chunkPosition, Map& map, Chunk* chunk);

    void SetDirty() {
        if (!dirty && !lightDirty) ++marks;
        dirty = true;
    }
    void SetLightDirty() {
        if (!dirty && !lightDirty) ++marks;
        lightDirty = true;
    }
    // Renderers marked (dirty or light-dirty) while they were clean, over the process's life:
    // the rebuilds work that spreads itself over frames measures what it has queued by it.
    static inline uint64_t marks = 0;

    // Rebuilds the mesh (reusing the mesh object) and sets one material per submesh, atlas i's
    // on submesh i. A chunk with nothing to draw loses its object.
    void Build();
    // Replaces the mesh's colours; falls back to Build when the faces no longer match.
    void BuildLighting();

private:
    Ref<MeshRenderer> mesh_renderer_;
};
