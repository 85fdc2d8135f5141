// MeshTest.cpp -- mesh attributes, submeshes, consistency rules and change counters.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Mesh.h"

namespace {

// A quad of 4 vertices: two triangles.
std::vector<Vector3> QuadVertices() { return {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}; }
// Both triangles run clockwise when seen from +z, so that is their front side. The highest index
// is 3, so a mesh needs at least four vertices to accept them.
const std::vector<int> kQuadTriangles = {2, 1, 0, 3, 2, 0};

TEST(Mesh, SubmeshTrianglesRoundTrip) {
    Mesh m;
    m.SetVertices(QuadVertices());
    // Three slots, so that the middle one can stay unset between two filled ones.
    m.SetSubMeshCount(3);
    EXPECT_TRUE(m.SetTriangles(kQuadTriangles, 0));
    EXPECT_TRUE(m.SetTriangles(std::vector<int>{0, 1, 2}, 2));
    EXPECT_EQ(m.subMeshCount(), 3);
    EXPECT_EQ(m.GetTriangles(0), kQuadTriangles);
    EXPECT_TRUE(m.GetTriangles(1).empty());   // never set: an empty submesh
    EXPECT_EQ(m.GetTriangles(2), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m.GetTriangles(3).empty());   // outside the count
    EXPECT_TRUE(m.GetTriangles(-1).empty());
    EXPECT_EQ(m.indexCount(), 9u);
    // The submeshes are joined in order, 6 + 0 + 3 indices, and the values are not shifted.
    EXPECT_EQ(m.triangles(), (std::vector<int>{2, 1, 0, 3, 2, 0, 0, 1, 2}));
}

TEST(Mesh, RefusesTrianglesThatDoNotFit) {
    Mesh m;
    m.SetVertices(QuadVertices());
    ASSERT_TRUE(m.SetTriangles(kQuadTriangles, 0));
    // Taken after the valid set-up, so a refused call that still moved the counter would be caught
    // below.
    const uint64_t before = m.geometryVersion();
    struct Case {
        std::vector<int> tris;
        int submesh;
        const char* why;
    };
    // Each case breaks one rule, against a mesh with vertices 0 to 3 and a single submesh.
    const Case cases[] = {
        {{0, 1, 4}, 0, "index 4 is past the 4 vertices"},
        {{0, 1, -1}, 0, "negative index"},
        {{0, 1}, 0, "not a whole triangle"},
        {{0, 1, 2}, 1, "only one submesh exists"},
        {{0, 1, 2}, -1, "negative submesh"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(m.SetTriangles(c.tris, c.submesh)) << c.why;
        // The first three cases aim at submesh 0 itself, so a list written before it was checked
        // would show here.
        EXPECT_EQ(m.GetTriangles(0), kQuadTriangles) << c.why;
    }
    EXPECT_EQ(m.geometryVersion(), before);   // refusals change nothing
}

TEST(Mesh, RefusesAttributesOfTheWrongLength) {
    Mesh m;
    m.SetVertices(QuadVertices());
    // Attributes go one per vertex: with 4 vertices both a shorter and a longer list are refused,
    // and nothing is stored.
    EXPECT_FALSE(m.SetNormals(std::vector<Vector3>(3)));
    EXPECT_FALSE(m.SetUVs(std::vector<Vector2>(5)));
    EXPECT_FALSE(m.SetColors(std::vector<Color>(3)));
    EXPECT_TRUE(m.normals().empty());
    EXPECT_TRUE(m.colors().empty());
    // Real colours go in first, so that the clearing call has something to remove.
    EXPECT_TRUE(m.SetColors(std::vector<Color>(4, Color(0.2f, 0.2f, 0.2f, 1.0f))));
    EXPECT_TRUE(m.SetColors(std::vector<Color>{}));   // empty clears
    EXPECT_TRUE(m.colors().empty());
}

TEST(Mesh, ColourOnlyChangeLeavesGeometryVersion) {
    Mesh m;
    m.SetVertices(QuadVertices());
    m.SetNormals(std::vector<Vector3>(4, Vector3::back()));
    m.SetUVs(std::vector<Vector2>(4));
    m.SetTriangles(kQuadTriangles, 0);
    const uint64_t geometry = m.geometryVersion(), colours = m.colorsVersion();

    // A light-only rebuild: new colours, nothing else.
    std::vector<Color> light(4, Color(1.0f, 1.0f, 1.0f, 0.5f));
    ASSERT_TRUE(m.SetColors(light));
    EXPECT_EQ(m.geometryVersion(), geometry);
    // One accepted call moves the counter by exactly one.
    EXPECT_EQ(m.colorsVersion(), colours + 1);

    // A geometry change leaves the colour counter alone when the colours still fit.
    m.SetVertices(QuadVertices());
    // The same positions set again still count as a change.
    EXPECT_GT(m.geometryVersion(), geometry);
    EXPECT_EQ(m.colorsVersion(), colours + 1);
    EXPECT_EQ(m.colors().size(), 4u);
}

TEST(Mesh, CountersStartAtOneAndClearMovesBoth) {
    Mesh m;
    EXPECT_EQ(m.geometryVersion(), 1u);   // 0 stays free for "never uploaded"
    EXPECT_EQ(m.colorsVersion(), 1u);
    m.SetVertices(QuadVertices());
    m.SetColors(std::vector<Color>(4));
    const uint64_t g = m.geometryVersion(), c = m.colorsVersion();
    m.Clear();
    EXPECT_GT(m.geometryVersion(), g);
    EXPECT_GT(m.colorsVersion(), c);
    EXPECT_EQ(m.vertexCount(), 0);
    // One empty submesh remains, not zero, so submesh 0 can be filled again without setting the
    // count.
    EXPECT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.bounds().size(), Vector3::zero());
}

TEST(Mesh, FewerVerticesDropWhatNoLongerFits) {
    Mesh m;
    m.SetVertices(QuadVertices());
    m.SetNormals(std::vector<Vector3>(4, Vector3::back()));
    m.SetColors(std::vector<Color>(4));
    m.SetSubMeshCount(2);
    m.SetTriangles(std::vector<int>{0, 1, 2}, 0);   // fits in 3 vertices
    m.SetTriangles(std::vector<int>{1, 2, 3}, 1);   // uses vertex 3
    const uint64_t colours = m.colorsVersion();

    // With three vertices the highest valid index is 2. Submesh 0 just fits, while submesh 1 uses
    // index 3 and is emptied as a whole rather than trimmed.
    m.SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(m.normals().empty());   // 4 normals for 3 vertices cannot stay
    EXPECT_TRUE(m.colors().empty());
    EXPECT_GT(m.colorsVersion(), colours);   // the colours changed (were dropped)
    EXPECT_EQ(m.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(m.GetTriangles(1).empty());   // referenced vertex 3
    // The emptied submesh keeps its slot, so the numbering of the submeshes doesn't shift.
    EXPECT_EQ(m.subMeshCount(), 2);
}

TEST(Mesh, VerticesSetTheBounds) {
    Mesh m;
    m.SetVertices(std::vector<Vector3>{{-1, 0, 2}, {3, 4, 2}, {1, -2, 6}});
    // Each axis is taken by itself, so the corner need not be a vertex: x comes from the first
    // point and y from the third. The centre is halfway, in x (-1 + 3) / 2 = 1.
    EXPECT_EQ(m.bounds().min(), Vector3(-1, -2, 2));
    EXPECT_EQ(m.bounds().max(), Vector3(3, 4, 6));
    EXPECT_EQ(m.bounds().center, Vector3(1, 1, 4));
}

TEST(Mesh, MovedVectorsAreTakenWithoutCopy) {
    Mesh m;
    std::vector<Vector3> v = QuadVertices();
    // The address is noted before the move, since v no longer owns the buffer afterwards. The same
    // address in the mesh proves that the buffer changed hands.
    const Vector3* storage = v.data();
    m.SetVertices(std::move(v));
    EXPECT_EQ(m.vertices().data(), storage);
    std::vector<int> tris = kQuadTriangles;
    const int* tri_storage = tris.data();
    ASSERT_TRUE(m.SetTriangles(std::move(tris), 0));
    // This also needs GetTriangles to return a reference to the stored list; a copy would have
    // another address.
    EXPECT_EQ(m.GetTriangles(0).data(), tri_storage);
}

TEST(Mesh, CopiedVectorsReuseTheMeshStorage) {
    // The mesher fills the same vectors every rebuild; the mesh keeps its own capacity.
    Mesh m;
    std::vector<Vector3> v = QuadVertices();
    // Passed without a move, so the mesh copies and v stays usable.
    m.SetVertices(v);
    const Vector3* storage = m.vertices().data();
    // A changed value shows that the second call really copied, although the buffer, already big
    // enough for 4 vertices, stays the same.
    v[0] = Vector3(9, 9, 9);
    m.SetVertices(v);
    EXPECT_EQ(m.vertices().data(), storage);
    EXPECT_EQ(m.vertices()[0], Vector3(9, 9, 9));
}

TEST(Mesh, RecalculatedNormalsPointOutOfClockwiseFaces) {
    Mesh m;
    // The front face of a unit cube at z = 0.5, corners as the chunk mesher writes them.
    m.SetVertices(std::vector<Vector3>{{-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}});
    m.SetTriangles(kQuadTriangles, 0);
    m.RecalculateNormals();
    ASSERT_EQ(m.normals().size(), 4u);
    // For triangle 2, 1, 0 the edges from corner 2 are (-1, 0, 0) and (-1, -1, 0), whose cross
    // product is (0, 0, 1). The other triangle faces the same way, so the corners they share get
    // that normal too.
    for (const Vector3& n : m.normals()) EXPECT_EQ(n, Vector3(0, 0, 1));
}

}  // namespace
