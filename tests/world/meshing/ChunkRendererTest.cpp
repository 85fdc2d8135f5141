// ChunkRendererTest.cpp -- per-frame rebuilds, colour-only refreshes, materials per submesh, empty chunks.
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "tests/world/meshing/MeshingFixture.h"
#include "world/ChunkRenderer.h"

namespace {

// Null when the chunk does not exist or has no renderer at the moment. Ask again after a step that
// may have emptied the chunk, since its renderer goes with the object.
ChunkRenderer* RendererOf(Map& map, const Vector3i& chunk) {
    Chunk* c = map.GetChunk(chunk);
    return c ? c->GetChunkRenderer() : nullptr;
}

// SetDirty gives the chunk its renderer at once, but the mesh is only built in the next step. Both
// blocks stand alone, so 2 x 24 = 48 vertices.
TEST(ChunkRenderer, DirtyChunkGetsItsMeshAndOneMaterialPerSubmesh) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 2, 2);
    f.map->SetBlock(&f.water, 5, 5, 5);
    f.map->SetDirty({0, 0, 0});
    ChunkRenderer* r = RendererOf(*f.map, {0, 0, 0});
    ASSERT_TRUE(r);
    f.t.Step();
    EXPECT_FALSE(r->dirty);
    ASSERT_TRUE(r->filter && r->filter->mesh);
    const Mesh& mesh = *r->filter->mesh;
    EXPECT_EQ(mesh.vertexCount(), 48);
    const auto* mr = r->gameObject().GetComponent<MeshRenderer>();
    // Atlas 1 needs its material even with nothing to draw, or the fluid's material would slip
    // from position 2 to 1.
    ASSERT_EQ(mr->materials.size(), 3u);   // atlases 0, 1 (empty submesh) and 2
    EXPECT_EQ(mr->materials[0], f.opaque.material);
    EXPECT_EQ(mr->materials[1], f.foliage.material);
    EXPECT_EQ(mr->materials[2], f.fluid.material);
    EXPECT_EQ(mr->shadowCastingMode, ShadowCastingMode::Off);
    EXPECT_FALSE(mr->receiveShadows);
}

TEST(ChunkRenderer, RebuildReusesTheMeshObject) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 2, 2);
    f.map->SetDirty({0, 0, 0});
    f.t.Step();
    ChunkRenderer* r = RendererOf(*f.map, {0, 0, 0});
    const Mesh* before = r->filter->mesh.get();
    // Kept by value: `before` points at the very mesh that the rebuild changes, so the old version
    // could not be read from it afterwards.
    const uint64_t version = before->geometryVersion();
    f.map->SetBlockAndRecompute(BlockData(&f.stone), {3, 2, 2});
    f.t.Step();
    EXPECT_EQ(r->filter->mesh.get(), before);
    EXPECT_EQ(before->vertexCount(), 40);   // two cubes side by side: 10 faces
    EXPECT_GT(before->geometryVersion(), version);
}

// A chunk with no faces does not keep an empty object; the next marked write creates another.
TEST(ChunkRenderer, EmptyChunkLosesItsObjectAndGetsANewOneOnDemand) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 0, 2);   // only the bottom layer: nothing to draw
    f.map->SetDirty({0, 0, 0});
    // A Ref tests false once its object is destroyed, which a plain pointer could not show.
    Ref<GameObject> object = &RendererOf(*f.map, {0, 0, 0})->gameObject();
    EXPECT_EQ(object->name, "(0 0 0)");
    f.t.Step();
    EXPECT_FALSE(object);
    EXPECT_EQ(RendererOf(*f.map, {0, 0, 0}), nullptr);
    f.map->SetBlockAndRecompute(BlockData(&f.stone), {2, 1, 2});
    ChunkRenderer* again = RendererOf(*f.map, {0, 0, 0});
    ASSERT_TRUE(again);
    f.t.Step();
    ASSERT_TRUE(again->filter->mesh);
    // Five faces: the bottom is hidden by the stone still lying at y = 0.
    EXPECT_EQ(again->filter->mesh->vertexCount(), 20);
}

// Writes a block and marks its chunk after every renderer's per-frame step of the frame.
class LateWriter : public Component {
public:
    Map* map = nullptr;
    Block* block = nullptr;
    // One-shot switch: the write happens in the first LateUpdate after it is set, then not again.
    bool armed = false;
    void LateUpdate() override {
        if (!armed) return;
        armed = false;
        map->SetBlock(block, 4, 4, 4);
        map->SetDirty({0, 0, 0});
    }
};

// The first step drops the old object and then takes the late write; the second draws it. The late
// mark must reach a renderer that outlives the frame, or the new block would never appear.
TEST(ChunkRenderer, BlockWrittenInTheFrameItsChunkEmptiedIsStillDrawn) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 2, 2);
    f.map->SetDirty({0, 0, 0});
    f.t.Step();
    auto* writer = f.t.scene().CreateObject("writer")->AddComponent<LateWriter>();
    writer->map = f.map;
    writer->block = &f.stone;
    // The chunk's only block goes; its rebuild comes out empty and drops the object, and later in
    // the same frame a new block arrives in the chunk.
    f.map->SetBlock(BlockData(), 2, 2, 2);
    f.map->SetDirty({0, 0, 0});
    writer->armed = true;
    f.t.Step();
    f.t.Step();
    // Looked up only now, because the renderer from the first build is gone.
    ChunkRenderer* r = RendererOf(*f.map, {0, 0, 0});
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->filter->mesh);
    EXPECT_EQ(r->filter->mesh->vertexCount(), 24);
}

TEST(ChunkRenderer, LightDirtyReplacesOnlyTheColours) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 2, 2);
    f.map->SetDirty({0, 0, 0});
    f.t.Step();
    ChunkRenderer* r = RendererOf(*f.map, {0, 0, 0});
    Mesh& mesh = *r->filter->mesh;
    const uint64_t geometry = mesh.geometryVersion(), colours = mesh.colorsVersion();
    // With no light set the channel stands at 1/15, not 0; level 15 gives 15/15 = 1.
    EXPECT_FLOAT_EQ(mesh.colors()[0].r, 1.0f / 15.0f);
    // Lights two cells around the cube on every side, so no face can take in a darker cell and the
    // result is exactly 1.
    for (int x = 0; x <= 4; ++x)
        for (int y = 0; y <= 4; ++y)
            for (int z = 0; z <= 4; ++z) f.map->GetLightmap().SetLight(15, {x, y, z});
    r->SetLightDirty();
    f.t.Step();
    EXPECT_FALSE(r->lightDirty);
    EXPECT_EQ(mesh.geometryVersion(), geometry);
    EXPECT_GT(mesh.colorsVersion(), colours);
    EXPECT_EQ(mesh.colors()[0].r, 1.0f);
}

// The mesh holds 24 vertices, but with a face hidden the light-only pass gives just 20 colours.
// They cannot be laid over the old vertices, so the geometry has to be built again.
TEST(ChunkRenderer, LightOnlyRefreshFallsBackToAFullBuildWhenFacesChanged) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 15, 2, 2);
    f.map->SetDirty({0, 0, 0});
    f.t.Step();
    ChunkRenderer* r = RendererOf(*f.map, {0, 0, 0});
    ASSERT_EQ(r->filter->mesh->vertexCount(), 24);
    // A neighbouring chunk's cell written without marking this chunk hides the +x face.
    f.map->SetBlock(&f.stone, 16, 2, 2);
    r->SetLightDirty();
    f.t.Step();
    ASSERT_TRUE(r->filter->mesh);
    EXPECT_EQ(r->filter->mesh->vertexCount(), 20);
    EXPECT_EQ(r->filter->mesh->colors().size(), 20u);
}

// A full build writes the colours as well, so a pending light refresh has nothing left to do and
// its flag is cleared too.
TEST(ChunkRenderer, DirtyWinsOverLightDirtyAndClearsBoth) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 2, 2);
    f.map->SetDirty({0, 0, 0});
    ChunkRenderer* r = RendererOf(*f.map, {0, 0, 0});
    r->SetLightDirty();
    f.t.Step();
    EXPECT_FALSE(r->dirty);
    EXPECT_FALSE(r->lightDirty);
    EXPECT_EQ(r->filter->mesh->colors().size(), 24u);
}

}  // namespace
