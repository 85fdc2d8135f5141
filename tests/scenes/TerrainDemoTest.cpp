// TerrainDemoTest.cpp -- the terrain demonstration scene headless: generated, lit, planted and meshed.
#include <gtest/gtest.h>

#include "platform/core/Core.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "scenes/TerrainDemo.h"
#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/ChunkRenderer.h"
#include "world/Map.h"

namespace {

// Loads the terrain demo into a fresh engine from three fixed settings, cuts its area to 3 x 3
// columns and steps it twice before looking at the result. The radius has to change between the
// load and the first step, since that step generates the area. Chunk renderers, map, camera and
// fog are then checked in turn, on the state those two frames left.
TEST(TerrainDemo, AreaIsMeshedAfterTwoFramesAndFogClosesAtTheFarClip) {
    ScopedSettings settings;
    Settings::SetFloat("First1", 12.5f);
    Settings::SetFloat("First2", -33.25f);
    Settings::SetInt("Perlin3D", 77);
    Engine engine;
    engine.scenes().Register(kTerrainDemoSceneName, BuildTerrainDemoScene);
    engine.LoadSceneNow(kTerrainDemoSceneName);
    Scene& scene = Scene::Current();
    auto* demo = scene.FindObjectOfType<TerrainDemo>();
    ASSERT_TRUE(demo);
    demo->radius = 1;   // 3 x 3 columns keep the test short
    engine.Step(0.01);   // generates the area and marks its chunks
    engine.Step(0.01);   // every marked renderer rebuilds

    Map* map = scene.FindObjectOfType<Map>();
    ASSERT_TRUE(map);
    int meshed = 0, vertices = 0;
    for (ChunkRenderer* r : scene.FindObjectsOfType<ChunkRenderer>()) {
        ASSERT_TRUE(r->filter && r->filter->mesh) << r->gameObject().name;
        EXPECT_FALSE(r->dirty);
        ++meshed;
        vertices += r->filter->mesh->vertexCount();
        const Mesh& mesh = *r->filter->mesh;
        // One material for each submesh, no more and no fewer.
        EXPECT_EQ(r->gameObject().GetComponent<MeshRenderer>()->materials.size(),
                  static_cast<size_t>(mesh.subMeshCount()));
    }
    // Buried chunks have nothing to draw and lose their objects; every column's surface stays.
    EXPECT_GE(meshed, 9);
    EXPECT_GT(vertices, 10000);
    for (int cz = -1; cz <= 1; ++cz)
        for (int cx = -1; cx <= 1; ++cx) {
            // The middle of the column: cx = -1, 0, 1 gives x = -8, 8, 24. The highest block there
            // picks the chunk that holds the surface.
            const int x = cx * 16 + 8, z = cz * 16 + 8;
            const Chunk* top = map->GetChunk(Chunk::ToChunkPosition(x, map->GetMaxY(x, z), z));
            ASSERT_TRUE(top && top->GetChunkRenderer()) << cx << " " << cz;
            EXPECT_TRUE(top->GetChunkRenderer()->filter->mesh);
        }
    // Planted: the surface has grass.
    const Block* grass = map->GetBlockSet()->GetBlock("Grass");
    int grass_cells = 0;
    // Three columns of 16 a side, from -16 up to 31, so 48 x 48 = 2304 surface cells are looked
    // at.
    for (int x = -16; x < 32; ++x)
        for (int z = -16; z < 32; ++z) grass_cells += map->GetBlock(x, map->GetMaxY(x, z), z).block == grass;
    EXPECT_GT(grass_cells, 0);

    const Camera* camera = Camera::main();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(RenderSettings::fog);
    EXPECT_EQ(RenderSettings::fogEndDistance, camera->farClipPlane);
    // Fog settings are static and would carry over into the next test in this process.
    RenderSettings::Reset();
}

}  // namespace
