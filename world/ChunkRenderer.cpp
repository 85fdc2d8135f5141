// ChunkRenderer.cpp -- making a chunk's scene object under the map's object.
#include "world/ChunkRenderer.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "world/Chunk.h"
#include "world/Map.h"

void ChunkRenderer::Awake() { filter = GetComponent<MeshFilter>(); }

ChunkRenderer* ChunkRenderer::CreateChunkRenderer(const Vector3i& c, Map& map, Chunk* chunk) {
    const std::string name = "(" + std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.z) + ")";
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
