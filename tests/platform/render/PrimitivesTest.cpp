// PrimitivesTest.cpp -- generated shapes: counts, sizes, outward clockwise faces.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace {

// Generated meshes are checked in two ways: one parameterised test runs the same geometric checks
// over six default shapes, then separate tests pin exact vertex and index counts. Each row carries
// a factory, so the mesh is built inside the test that checks it. Its name labels failures and
// becomes the end of the test name, which means names must be unique and hold no spaces.
struct Shape {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
    // Turns on the centroid check. It must be false for flat shapes: Plane and Quad pass through
    // the origin, so the dot product of face and centroid would be 0 there.
    bool convex;
};

class PrimitiveShapes : public ::testing::TestWithParam<Shape> {};

TEST_P(PrimitiveShapes, AreConsistentAndFaceOutward) {
    const Shape& s = GetParam();
    std::shared_ptr<Mesh> m = s.make();
    ASSERT_TRUE(m);
    EXPECT_GT(m->vertexCount(), 0);
    EXPECT_EQ(m->normals().size(), static_cast<size_t>(m->vertexCount()));
    EXPECT_EQ(m->uv().size(), static_cast<size_t>(m->vertexCount()));
    EXPECT_EQ(m->subMeshCount(), 1);
    EXPECT_EQ(m->bounds().size(), s.size);
    EXPECT_EQ(m->bounds().center, Vector3::zero());

    const auto& v = m->vertices();
    const auto& n = m->normals();
    const auto& t = m->GetTriangles(0);
    // The loop reads t[i + 2], so a count that is no multiple of 3 would run past the end; an
    // empty list would pass without checking a triangle.
    ASSERT_EQ(t.size() % 3, 0u);
    ASSERT_FALSE(t.empty());
    for (size_t i = 0; i < t.size(); i += 3) {
        // For a = (-0.5, -0.5, 0), b = (-0.5, 0.5, 0), c = (0.5, 0.5, 0), the product below is (0,
        // 0, -1), towards a viewer at negative z.
        const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
        // Clockwise seen from outside: this cross product points out of the shape.
        const Vector3 face = Vector3::Cross(b - a, c - a);
        // Without area the cross product is zero and has no direction to compare.
        ASSERT_GT(face.magnitude(), 0.0f) << s.name << " triangle " << i / 3 << " has no area";
        const Vector3 vertexNormals = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        EXPECT_GT(Vector3::Dot(face, vertexNormals), 0.0f) << s.name << " triangle " << i / 3;
        if (s.convex) {
            // The origin lies inside a convex shape, so a centroid points outwards. This catches a
            // face whose winding and normals are both flipped, which the check against the normals
            // would pass.
            const Vector3 centroid = (a + b + c) / 3.0f;
            EXPECT_GT(Vector3::Dot(face, centroid), 0.0f) << s.name << " triangle " << i / 3 << " faces inward";
        }
    }
    for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-5f) << s.name;
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveShapes,
    ::testing::Values(Shape{"Cube", [] { return Primitives::Cube(); }, Vector3(1, 1, 1), true},
                      Shape{"Sphere", [] { return Primitives::Sphere(); }, Vector3(1, 1, 1), true},
                      Shape{"Capsule", [] { return Primitives::Capsule(); }, Vector3(1, 2, 1), true},
                      Shape{"Cylinder", [] { return Primitives::Cylinder(); }, Vector3(1, 2, 1), true},
                      Shape{"Plane", [] { return Primitives::Plane(); }, Vector3(10, 0, 10), false},
                      Shape{"Quad", [] { return Primitives::Quad(); }, Vector3(1, 1, 0), false}),
    [](const ::testing::TestParamInfo<Shape>& info) { return info.param.name; });

TEST(Primitives, CubeHasFourVerticesAndTwoTrianglesPerFace) {
    std::shared_ptr<Mesh> m = Primitives::Cube();
    EXPECT_EQ(m->vertexCount(), 24);   // 6 faces x 4, so each face keeps its own normal
    EXPECT_EQ(m->GetTriangles(0).size(), 36u);   // 6 faces x 2 triangles x 3
}

TEST(Primitives, QuadFacesACameraLookingDownZ) {
    std::shared_ptr<Mesh> m = Primitives::Quad();
    for (const Vector3& n : m->normals()) EXPECT_EQ(n, Vector3::back());
    EXPECT_EQ(m->vertexCount(), 4);
    EXPECT_EQ(m->GetTriangles(0).size(), 6u);
}

TEST(Primitives, PlaneSubdivisionCounts) {
    std::shared_ptr<Mesh> m = Primitives::Plane(4);
    EXPECT_EQ(m->vertexCount(), 25);               // (4 + 1)^2 grid points
    EXPECT_EQ(m->GetTriangles(0).size(), 96u);     // 16 quads x 2 x 3
}

TEST(Primitives, SphereLeavesOutPoleSlivers) {
    // A quad at a pole has two corners in one point, so one of its triangles would have no area.
    // With them kept, 8 x 4 x 2 x 3 would give 192 indices.
    std::shared_ptr<Mesh> m = Primitives::Sphere(8, 4);
    // 4 bands of 8 quads, the two polar bands collapse to one triangle per quad: (8 + 16 + 16 + 8) x 3.
    EXPECT_EQ(m->GetTriangles(0).size(), 144u);
}

}  // namespace
