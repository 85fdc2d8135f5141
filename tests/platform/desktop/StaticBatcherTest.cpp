// StaticBatcherTest.cpp -- still submeshes merge per material and cell; changes take them out.
#include <gtest/gtest.h>

#include <memory>

#include "platform/desktop/StaticBatcher.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace {

Matrix4x4 At(Vector3 p) { return Matrix4x4::TRS(p, Quaternion::identity(), Vector3::one()); }

TEST(MergedGeometry, TwoCubesBecomeOneMeshInWorldSpace) {
    std::shared_ptr<Mesh> cube = Primitives::Cube();
    MergedGeometry g;
    g.Append(*cube, 0, At({10, 0, 0}));
    g.Append(*cube, 0, Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), Vector3(2, 2, 2)));
    // 24 vertices and 36 indices per cube; the second cube's indices start after the first's vertices.
    ASSERT_EQ(g.vertices.size(), 48u);
    ASSERT_EQ(g.triangles.size(), 72u);
    EXPECT_EQ(g.vertices[0], cube->vertices()[static_cast<size_t>(cube->GetTriangles(0)[0])] + Vector3(10, 0, 0));
    for (size_t i = 36; i < 72; ++i) EXPECT_GE(g.triangles[i], 24);
    // Scaling keeps normals unit length and pointing the same way.
    EXPECT_NEAR(g.normals[30].magnitude(), 1.0f, 1e-5f);
    EXPECT_EQ(g.colors.size(), 48u);   // no colours in the source: white
    EXPECT_EQ(g.colors[0], Color::white());
}

TEST(MergedGeometry, OnlyTheSubmeshesVerticesAreCopied) {
    std::shared_ptr<Mesh> cube = Primitives::Cube();
    cube->SetSubMeshCount(2);
    std::vector<int> all = cube->GetTriangles(0);
    cube->SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0);   // one face
    MergedGeometry g;
    g.Append(*cube, 0, Matrix4x4::identity());
    EXPECT_EQ(g.vertices.size(), 4u);   // one quad, not the cube's 24 vertices
    EXPECT_EQ(g.triangles.size(), 6u);
    g.Append(*cube, 1, Matrix4x4::identity());   // empty submesh
    EXPECT_EQ(g.vertices.size(), 4u);
}

class StaticBatcherTest : public ::testing::Test {
protected:
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            batcher.BeginFrame();
            for (size_t k = 0; k < meshes.size(); ++k) {
                if (!offered[k]) continue;
                StaticBatcher::Offer o;
                o.rendererId = 100 + k;
                o.mesh = &meshes[k];
                o.material = &materials[k];
                o.model = &models[k];
                o.worldBounds = Bounds(models[k].MultiplyPoint3x4(Vector3::zero()), Vector3::one());
                batcher.Add(o);
            }
            rebuilt = batcher.EndFrame();
        }
    }
    void AddCube(Vector3 p, std::shared_ptr<Material> m) {
        meshes.push_back(Primitives::Cube());
        materials.push_back(std::move(m));
        models.push_back(At(p));
        offered.push_back(true);
    }
    StaticBatcher batcher;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<Matrix4x4> models;
    std::vector<bool> offered;
    int rebuilt = 0;
    std::shared_ptr<Material> stone = Material::Create(ShaderKind::Standard);
};

TEST_F(StaticBatcherTest, StillCubesJoinOneBatchAfterTheStableFrames) {
    for (int i = 0; i < 3; ++i) AddCube({static_cast<float>(i) * 2, 0, 0}, stone);
    Frame(StaticBatcher::kStableFrames);
    // First offer starts the count at 0; kStableFrames - 1 more frames are not yet enough.
    EXPECT_FALSE(batcher.IsBatched(100, 0));
    EXPECT_TRUE(batcher.batches().empty());
    Frame();
    EXPECT_TRUE(batcher.IsBatched(100, 0));
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0]->members, 3);
    EXPECT_EQ(batcher.batches()[0]->mesh->vertexCount(), 72);
    EXPECT_EQ(rebuilt, 1);
    Frame(5);
    EXPECT_EQ(rebuilt, 0);   // nothing changed: nothing merged or uploaded again
}

TEST_F(StaticBatcherTest, MovedChangedOrMissingMembersLeaveAndTheBatchIsRebuilt) {
    for (int i = 0; i < 4; ++i) AddCube({static_cast<float>(i) * 2, 0, 0}, stone);
    Frame(StaticBatcher::kStableFrames + 1);
    ASSERT_EQ(batcher.batches()[0]->members, 4);
    const uint64_t version = batcher.batches()[0]->mesh->geometryVersion();

    models[0] = At({0, 1, 0});                      // moved
    meshes[1]->SetColors(std::vector<Color>(24, Color::red()));   // recoloured (light changed)
    offered[2] = false;                             // disabled or destroyed
    Frame();
    EXPECT_FALSE(batcher.IsBatched(100, 0));
    EXPECT_FALSE(batcher.IsBatched(101, 0));
    EXPECT_FALSE(batcher.IsBatched(102, 0));
    EXPECT_TRUE(batcher.IsBatched(103, 0));
    EXPECT_EQ(batcher.batches()[0]->members, 1);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_NE(batcher.batches()[0]->mesh->geometryVersion(), version);   // the window uploads it again

    Frame(StaticBatcher::kStableFrames);   // the two still ones come back
    EXPECT_EQ(batcher.batches()[0]->members, 3);
}

TEST_F(StaticBatcherTest, BatchesSplitByMaterialAndCell) {
    auto grass = Material::Create(ShaderKind::VoxelLight);
    AddCube({1, 0, 0}, stone);
    AddCube({2, 0, 0}, grass);
    AddCube({40, 0, 0}, stone);   // another 32-unit cell
    Frame(StaticBatcher::kStableFrames + 1);
    EXPECT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.batchedSubmeshes(), 3);
}

TEST_F(StaticBatcherTest, ReplacedMeshLeavesItsBatch) {
    AddCube({0, 0, 0}, stone);
    Frame(StaticBatcher::kStableFrames + 1);
    ASSERT_TRUE(batcher.IsBatched(100, 0));
    // The chunk's mesh is replaced by a fresh one (whatever address it gets).
    meshes[0] = Primitives::Plane(1);
    Frame();
    EXPECT_FALSE(batcher.IsBatched(100, 0));
    EXPECT_TRUE(batcher.batches().empty());
}

}  // namespace
