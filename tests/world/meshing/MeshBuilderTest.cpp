// MeshBuilderTest.cpp -- the shared lists, submesh lists that only grow, the engine mesh, and the face appends.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Mesh.h"
#include "tests/world/meshing/MeshPrinters.h"
#include "world/BuildUtils.h"
#include "world/MeshBuilder.h"

namespace {

// Exercises MeshBuilder by itself, then the BuildUtils appends that fill it. Each test makes its
// own builder, so list counts and vertex numbers start from zero. Face data goes into shared
// vertex, normal, uv and colour lists, while triangle numbers go into one list per submesh, and
// ToMesh hands both to a Mesh. Expected lists are compared whole, so the order of their entries is
// checked too.
TEST(MeshBuilder, GetIndicesGrowsTheListsAndClearKeepsTheirNumber) {
    MeshBuilder mesh;
    mesh.GetIndices(2).push_back(7);
    ASSERT_EQ(mesh.indices.size(), 3u);   // lists 0 and 1 made empty on the way to 2
    EXPECT_TRUE(mesh.indices[0].empty());
    EXPECT_EQ(mesh.indices[2], std::vector<int>{7});
    mesh.GetIndices(0);
    EXPECT_EQ(mesh.indices.size(), 3u);   // asking for a lower list never shrinks
    mesh.vertices.push_back(Vector3(1, 2, 3));
    mesh.colors.push_back(Color::white());
    mesh.Clear();
    EXPECT_TRUE(mesh.vertices.empty());
    EXPECT_TRUE(mesh.colors.empty());
    EXPECT_EQ(mesh.indices.size(), 3u);
    EXPECT_TRUE(mesh.indices[2].empty());
}

TEST(MeshBuilder, ToMeshWithoutVerticesAnswersNone) {
    MeshBuilder mesh;
    // Two empty index lists exist from here on, so the null results hinge on the missing vertices
    // alone.
    mesh.GetIndices(1);
    EXPECT_EQ(mesh.ToMesh(nullptr), nullptr);
    EXPECT_EQ(mesh.ToMesh(std::make_shared<Mesh>()), nullptr);
}

TEST(MeshBuilder, ToMeshFillsTheGivenMeshOneSubmeshPerList) {
    MeshBuilder mesh;
    for (int i = 0; i < 4; ++i) {
        mesh.vertices.push_back(Vector3(static_cast<float>(i), 0, 0));
        mesh.normals.push_back(Vector3::up());
        mesh.uv.push_back(Vector2(0.5f, static_cast<float>(i)));
        mesh.colors.push_back(Color(0.1f, 0.1f, 0.1f, 0.2f));
    }
    // Only list 2 gets triangles. Lists 0 and 1 must still come out as empty submeshes, or submesh
    // numbers would no longer match list numbers.
    BuildUtils::AddFaceIndices(mesh.GetIndices(2), 0);
    auto given = std::make_shared<Mesh>();
    // Nine old vertices outnumber the four new ones: appending would give 13 and leftovers would
    // give 9, so only a full replacement gives 4.
    given->SetVertices(std::vector<Vector3>(9, Vector3::one()));
    auto out = mesh.ToMesh(given);
    ASSERT_EQ(out, given);   // the mesh object is reused
    EXPECT_EQ(out->vertexCount(), 4);
    EXPECT_EQ(out->normals(), mesh.normals);
    EXPECT_EQ(out->uv(), mesh.uv);
    EXPECT_EQ(out->colors(), mesh.colors);
    ASSERT_EQ(out->subMeshCount(), 3);
    EXPECT_TRUE(out->GetTriangles(0).empty());
    EXPECT_TRUE(out->GetTriangles(1).empty());
    EXPECT_EQ(out->GetTriangles(2), (std::vector<int>{2, 1, 0, 3, 2, 0}));
    EXPECT_EQ(mesh.vertices.size(), 4u);   // the builder keeps its lists
}

TEST(BuildUtils, FaceAppendsInTheirFixedOrder) {
    MeshBuilder mesh;
    BuildUtils::AddFaceUV(mesh, Rect(0.25f, 0.5f, 0.125f, 0.25f));
    // The right edge is 0.25 + 0.125 = 0.375 and the top is 0.5 + 0.25 = 0.75.
    EXPECT_EQ(mesh.uv, (std::vector<Vector2>{Vector2(0.375f, 0.5f), Vector2(0.375f, 0.75f), Vector2(0.25f, 0.75f),
                                             Vector2(0.25f, 0.5f)}));
    std::vector<int> list{99};
    BuildUtils::AddFaceIndices(list, 8);
    // Corner numbers 2, 1, 0, 3, 2, 0 are each raised by the first vertex, 8.
    EXPECT_EQ(list, (std::vector<int>{99, 10, 9, 8, 11, 10, 8}));
    const int rel[3] = {0, 2, 1};
    BuildUtils::AddIndices(list, rel, 100);
    EXPECT_EQ(list.back(), 101);
    const Vector3 quad[2] = {Vector3(-0.5f, 0.5f, 0.5f), Vector3(0.5f, -0.5f, 0.5f)};
    BuildUtils::AddVertices(mesh, quad, Vector3(3, 0, -2));
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{Vector3(2.5f, 0.5f, -1.5f), Vector3(3.5f, -0.5f, -1.5f)}));
    BuildUtils::AddFaceNormal(mesh, Vector3::left());
    BuildUtils::AddFaceColor(mesh, Color::red());
    EXPECT_EQ(mesh.normals, std::vector<Vector3>(4, Vector3::left()));
    EXPECT_EQ(mesh.colors, std::vector<Color>(4, Color::red()));
}

}  // namespace
