// ChunkRenderer.cpp -- making a chunk's scene object under the map's object, and rebuilding its mesh.
#include "world/ChunkRenderer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkBuilder.h"
#include "world/Map.h"

void ChunkRenderer::Awake() {
    filter = GetComponent<MeshFilter>();
    mesh_renderer_ = GetComponent<MeshRenderer>();
}

void ChunkRenderer::Update() {
    if (dirty) {
        Build();
        dirty = false;
        lightDirty = false;
    } else if (lightDirty) {
        BuildLighting();
        lightDirty = false;
    }
}

ChunkRenderer* ChunkRenderer::CreateChunkRenderer(const Vector3i& c, Map& map, Chunk* chunk) {
    // Appended piece by piece: GCC 12 warns falsely on operator+ chains that start at a literal.
    std::string name = "(";
    name.append(std::to_string(c.x)).append(" ").append(std::to_string(c.y)).append(" ");
    name.append(std::to_string(c.z)).append(")");
    GameObject* obj = map.gameObject().scene().CreateObject(name, &map.transform());
    Transform& t = obj->transform();
    t.SetLocalPosition(Vector3(static_cast<float>(c.x * Chunk::SIZE_X), static_cast<float>(c.y * Chunk::SIZE_Y),
                               static_cast<float>(c.z * Chunk::SIZE_Z)));
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    obj->AddComponent<MeshFilter>();
    auto* meshRenderer = obj->AddComponent<MeshRenderer>();
    auto* renderer = obj->AddComponent<ChunkRenderer>();
    renderer->blockSet = map.blockSet;
    renderer->chunk = chunk;
    meshRenderer->shadowCastingMode = ShadowCastingMode::Off;
    meshRenderer->receiveShadows = false;
    return renderer;
}

void ChunkRenderer::Build() {
    MeshFilter* f = filter.get();
    if (!f || !chunk) return;
    f->mesh = ChunkBuilder::BuildChunk(std::move(f->mesh), *chunk);
    if (!f->mesh) {
        // The object goes at the end of the frame, but the chunk forgets it now: a cell written
        // into the chunk later in this same frame must reach a new renderer, not this dying one.
        if (chunk->chunkRenderer.get() == this) chunk->chunkRenderer.reset();
        Destroy(&gameObject());
        return;
    }
    MeshRenderer* r = mesh_renderer_.get();
    BlockSet* set = blockSet.get();
    if (r && set) r->materials = set->GetMaterials(f->mesh->subMeshCount());
}

void ChunkRenderer::BuildLighting() {
    MeshFilter* f = filter.get();
    if (!f || !f->mesh || !chunk) return;
    // The colours of a light-only pass no longer match the vertices when cells of a neighbouring
    // chunk were written without marking this one (generation writes): rebuild in full instead.
    if (!ChunkBuilder::BuildChunkLighting(*f->mesh, *chunk)) Build();
}
