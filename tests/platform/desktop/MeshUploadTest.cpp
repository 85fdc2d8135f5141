// MeshUploadTest.cpp -- flat GPU arrays from meshes, and re-uploading only what changed.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/desktop/MeshPacking.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace {

// Checks how a Mesh becomes flat arrays for the GPU and how repeat uploads are kept small.
// PackGeometry, PackColors and PackIndices each build one array from the mesh, filling in defaults
// for attributes it lacks. MeshUploadState works in a cycle: Plan tells what differs from the last
// upload, and Uploaded records that the mesh has been sent.
std::shared_ptr<Mesh> Triangle() {
    auto m = std::make_shared<Mesh>();
    m->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    m->SetTriangles({0, 2, 1}, 0);
    return m;
}

TEST(MeshPacking, MissingAttributesReadAsDefaults) {
    const auto m = Triangle();
    const std::vector<float> g = PackGeometry(*m);
    // Eight floats per vertex: 3 for position, 3 for normal, 2 for uv. Vertex 1 therefore takes
    // elements 8 to 15.
    ASSERT_EQ(g.size(), 3u * 8u);
    // Vertex 1: position (1, 0, 0), normal up, uv (0, 0).
    EXPECT_EQ(std::vector<float>(g.begin() + 8, g.begin() + 16), (std::vector<float>{1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(PackColors(*m), std::vector<uint8_t>(12, 255));   // white
}

TEST(MeshPacking, ColoursAreClampedToBytes) {
    auto m = Triangle();
    // NaN fails every ordered comparison, so a plain clamp can let it through, and converting it
    // to an integer is undefined.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    ASSERT_TRUE(m->SetColors({{1.5f, -0.2f, 0.5f, 1.0f}, {nan, 1.0f, 0.0f, 0.0f}, {7.0f / 15.0f, 0, 0, 1}}));
    const std::vector<uint8_t> c = PackColors(*m);
    // 1.5 -> 255, -0.2 -> 0, 0.5 -> 128 (rounded), NaN -> 0; light level 7/15 -> 119.
    EXPECT_EQ(c, (std::vector<uint8_t>{255, 0, 128, 255, 0, 255, 0, 0, 119, 0, 0, 255}));
}

TEST(MeshPacking, SubmeshRangesFollowEachOtherEmptyOnesIncluded) {
    std::shared_ptr<Mesh> cube = Primitives::Cube();
    cube->SetSubMeshCount(3);
    // A copy, because the first SetTriangles below replaces submesh 0, while its remaining indices
    // are still needed for submesh 2.
    std::vector<int> all = cube->GetTriangles(0);
    ASSERT_EQ(all.size(), 36u);
    ASSERT_TRUE(cube->SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0));
    ASSERT_TRUE(cube->SetTriangles(std::vector<int>(all.begin() + 6, all.end()), 2));
    const PackedIndices p = PackIndices(*cube);
    ASSERT_EQ(p.submeshes.size(), 3u);
    EXPECT_EQ(p.submeshes[0].first, 0u);
    EXPECT_EQ(p.submeshes[0].count, 6u);
    EXPECT_EQ(p.submeshes[1].count, 0u);   // an atlas with no blocks in this chunk
    // The empty submesh moves nothing along: 6 + 0 = 6. It keeps its entry so that positions in
    // the list still match submesh numbers.
    EXPECT_EQ(p.submeshes[2].first, 6u);
    EXPECT_EQ(p.submeshes[2].count, 30u);
    EXPECT_EQ(p.indices.size(), 36u);
}

TEST(MeshUploadState, OnlyWhatChangedGoesAgain) {
    std::shared_ptr<Mesh> cube = Primitives::Cube();
    MeshUploadState state;
    MeshUploadPlan plan = state.Plan(*cube);
    EXPECT_TRUE(plan.geometry);   // never uploaded
    EXPECT_TRUE(plan.colors);
    state.Uploaded(*cube);
    EXPECT_FALSE(state.Plan(*cube).any());   // unchanged: nothing

    // A light-only rebuild: new colours, same geometry.
    ASSERT_TRUE(cube->SetColors(std::vector<Color>(24, Color(0.2f, 0.2f, 0.2f, 1.0f))));
    plan = state.Plan(*cube);
    EXPECT_FALSE(plan.geometry);
    EXPECT_TRUE(plan.colors);
    state.Uploaded(*cube);

    // New vertices take the colours along: their count may have changed.
    cube->SetVertices(std::vector<Vector3>(cube->vertices()));
    // The positions are equal to the old ones, yet geometry is due again: setting vertices counts
    // as a change whatever their values.
    plan = state.Plan(*cube);
    EXPECT_TRUE(plan.geometry);
    EXPECT_TRUE(plan.colors);
}

}  // namespace
