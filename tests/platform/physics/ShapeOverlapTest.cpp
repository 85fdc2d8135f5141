// ShapeOverlapTest.cpp -- exact overlap of sphere, oriented box and capsule volumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/ShapeOverlap.h"

namespace {

WorldShape Ball(Vector3 c, float r) { return WorldShape::Sphere(c, r); }

WorldShape Crate(Vector3 c, Vector3 size, Quaternion q = Quaternion::identity()) {
    const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    return WorldShape::Box(c, axes, size * 0.5f);
}

WorldShape Pill(Vector3 a, Vector3 b, float r) { return WorldShape::Capsule(a, b, r); }

struct Case {
    const char* what;
    WorldShape s, t;
    bool meet;
};

TEST(ShapeOverlap, DecidesEveryPairOfKindsExactly) {
    const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
    const std::vector<Case> cases = {
        {"spheres 2 apart with radii 1 and 1 just touch", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
        {"spheres 2.01 apart with radii 1 and 1 miss", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
        // Unit box at the origin; the corner (0.5, 0.5, 0.5) lies sqrt(0.75) = 0.866 from the origin.
        {"sphere near a box face", Ball({0, 0, 1.4f}, 0.95f), Crate({0, 0, 0}, {1, 1, 1}), true},
        {"sphere off a box corner but within its bounds", Ball({1.2f, 1.2f, 0}, 0.9f), Crate({0, 0, 0}, {1, 1, 1}), false},
        // Turned 45 degrees the box reaches 0.707 along x instead of 0.5.
        {"sphere reaches the edge of a turned box", Ball({1.3f, 0, 0}, 0.65f), Crate({0, 0, 0}, {1, 1, 1}, yaw45), true},
        {"same sphere misses the unturned box", Ball({1.3f, 0, 0}, 0.65f), Crate({0, 0, 0}, {1, 1, 1}), false},
        {"sphere beside the middle of a capsule", Ball({1.4f, 0, 0}, 1), Pill({0, -1, 0}, {0, 1, 0}, 0.5f), true},
        {"sphere above the capsule's cap", Ball({0, 2.6f, 0}, 1), Pill({0, -1, 0}, {0, 1, 0}, 0.5f), false},
        {"boxes face to face", Crate({0, 0, 0}, {1, 1, 1}), Crate({0.99f, 0, 0}, {1, 1, 1}), true},
        {"boxes apart along x", Crate({0, 0, 0}, {1, 1, 1}), Crate({1.01f, 0, 0}, {1, 1, 1}), false},
        // A bar along x rolled 45 degrees about x and a bar along z rolled 45 degrees about z:
        // each reaches 0.1 · sqrt(2) = 0.141 up or down. Their only parting direction is y, the
        // cross product of their long edges, which is a face normal of neither.
        {"rolled bars parted only on an edge-edge axis", Crate({0, 0, 0}, {4, 0.2f, 0.2f}, Quaternion::Euler(45, 0, 0)),
         Crate({0, 0.3f, 0}, {0.2f, 0.2f, 4}, Quaternion::Euler(0, 0, 45)), false},
        {"rolled bars whose edges cross", Crate({0, 0, 0}, {4, 0.2f, 0.2f}, Quaternion::Euler(45, 0, 0)),
         Crate({0, 0.25f, 0}, {0.2f, 0.2f, 4}, Quaternion::Euler(0, 0, 45)), true},
        {"capsule lying across a box top", Crate({0, 0, 0}, {1, 1, 1}), Pill({-2, 0.9f, 0}, {2, 0.9f, 0}, 0.45f), true},
        {"capsule lying above a box top", Crate({0, 0, 0}, {1, 1, 1}), Pill({-2, 1.1f, 0}, {2, 1.1f, 0}, 0.45f), false},
        // The segment lies on x + y = 1.7, which passes the box's edge x = y = 0.5 at
        // 0.7 / sqrt(2) = 0.495 (closest point (0.85, 0.85)).
        {"diagonal capsule passing a box corner", Crate({0, 0, 0}, {1, 1, 1}), Pill({1.7f, 0, 0}, {0, 1.7f, 0}, 0.5f), true},
        {"diagonal capsule clear of a box corner", Crate({0, 0, 0}, {1, 1, 1}), Pill({1.7f, 0, 0}, {0, 1.7f, 0}, 0.49f), false},
        {"capsule running through a box", Crate({0, 0, 0}, {1, 1, 1}), Pill({0, -3, 0}, {0, 3, 0}, 0.1f), true},
        {"parallel capsules side by side", Pill({0, 0, 0}, {0, 2, 0}, 0.5f), Pill({0.99f, 1, 0}, {0.99f, 3, 0}, 0.5f), true},
        {"parallel capsules apart", Pill({0, 0, 0}, {0, 2, 0}, 0.5f), Pill({1.01f, 1, 0}, {1.01f, 3, 0}, 0.5f), false},
        {"crossing capsules one above the other", Pill({-2, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, 1.2f, -2}, {0, 1.2f, 2}, 0.5f), false},
        {"crossing capsules touching", Pill({-2, 0, 0}, {2, 0, 0}, 0.5f), Pill({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShapeOverlap::Overlaps(c.s, c.t), c.meet) << c.what;
        EXPECT_EQ(ShapeOverlap::Overlaps(c.t, c.s), c.meet) << c.what << " (swapped)";
    }
}

TEST(ShapeOverlap, SegmentDistancesAreExact) {
    // Perpendicular skew segments 3 apart along y.
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistanceSegmentSegment({-1, 0, 0}, {1, 0, 0}, {0, 3, -1}, {0, 3, 1}), 9.0f);
    // Collinear segments with a gap of 2.
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistanceSegmentSegment({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {5, 0, 0}), 4.0f);
    // A point segment.
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistanceSegmentSegment({0, 2, 0}, {0, 2, 0}, {-1, 0, 0}, {1, 0, 0}), 4.0f);
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistancePointSegment({5, 1, 0}, {0, 0, 0}, {3, 0, 0}), 5.0f);   // 2² + 1²

    WorldShape box = Crate({0, 0, 0}, {2, 2, 2});
    // Parallel to a face at height 3: the face is at 1, so 2 away.
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistanceSegmentBox({-5, 3, 0}, {5, 3, 0}, box), 4.0f);
    // Through the box.
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistanceSegmentBox({-5, 0, 0}, {5, 0, 0}, box), 0.0f);
    // Ends 1 and 2 beyond the corner edge: nearest is the end at (2, 2, 0), 1 from the edge x=1,y=1 on each axis.
    EXPECT_FLOAT_EQ(ShapeOverlap::SqrDistanceSegmentBox({2, 2, 0}, {3, 3, 0}, box), 2.0f);
}

}  // namespace
