// TerrainDemo.cpp -- the demonstration area: terrain, trees, sun light, grass, chunk meshes, camera and fog.
#include "scenes/TerrainDemo.h"

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "scenes/FlyCamera.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"
#include "worldgen/TerrainGenerator.h"
#include "worldgen/TreeGenerator.h"

namespace {

constexpr float kFarClip = 140.0f;

// One tree near the middle of a column whose top stands above the water on dirt or grass; the
// spot moves with the column so that the trees do not line up.
void PlantTree(Map& map, TreeGenerator& trees, const Block* dirt, const Block* grass, int cx, int cz) {
    const int x = cx * Chunk::SIZE_X + 4 + ((cx * 7 + cz * 3) & 7);
    const int z = cz * Chunk::SIZE_Z + 4 + ((cx * 5 + cz * 11) & 7);
    const int top = map.GetMaxY(x, z);
    const Block* ground = map.GetBlock(x, top, z).block;
    if (top > TerrainGenerator::WATER_LEVEL && ground && (ground == dirt || ground == grass))
        trees.Generate(x, top + 1, z);
}

}  // namespace

void TerrainDemo::Start() {
    Map& map = *GetComponent<Map>();
    GenerateArea(map, radius, plantTrees);
    MarkForMeshing(map, radius);
}

void TerrainDemo::GenerateArea(Map& map, int radius, bool trees) {
    TerrainGenerator terrain(map);
    TreeGenerator tree(map);
    ColumnMap columns;
    for (int cz = -radius; cz <= radius; ++cz)
        for (int cx = -radius; cx <= radius; ++cx) {
            columns.SetBuilt(cx, cz);
            terrain.GenerateAllLayers(cx, cz);
            if (trees) PlantTree(map, tree, terrain.dirt, terrain.grass, cx, cz);
            ChunkSunLightComputer::ComputeRays(map, cx, cz);
            ChunkSunLightComputer::Scatter(map, columns, cx, cz);
            terrain.GeneratePlants(cx, cz);
        }
}

void TerrainDemo::MarkForMeshing(Map& map, int radius) {
    const int rows = map.GetChunks().GetMaxY();
    for (int cz = -radius; cz <= radius; ++cz)
        for (int cx = -radius; cx <= radius; ++cx)
            for (int cy = 0; cy < rows; ++cy) map.SetDirty(Vector3i(cx, cy, cz));
}

void BuildTerrainDemoScene(Scene& scene) {
    RenderSettings::skyColor = Color(0.42f, 0.64f, 0.93f);
    RenderSettings::horizonColor = Color(0.74f, 0.85f, 0.97f);
    // Fog thickens toward the far clip, so that the area's edge fades into the horizon colour.
    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogColor = RenderSettings::horizonColor;
    RenderSettings::fogStartDistance = kFarClip * 0.45f;
    RenderSettings::fogEndDistance = kFarClip;

    // The block set's blocks are initialised when it is enabled, so its lists are filled first.
    scene.BeginBuild();
    BlockCatalogue::Default().FillBlockSet(*scene.CreateObject("Blocks")->AddComponent<BlockSet>());
    scene.EndBuild();

    GameObject* world = scene.CreateObject("Map");
    world->AddComponent<Map>();
    world->AddComponent<TerrainDemo>();

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vector3(-28.0f, 84.0f, -28.0f));
    cam->transform().LookAt(Vector3(20.0f, 58.0f, 20.0f));
    Camera* camera = cam->AddComponent<Camera>();
    camera->farClipPlane = kFarClip;
    cam->AddComponent<FlyCamera>();
}
