// RotationTest.cpp -- the engine's rotation conventions and degenerate inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"

namespace {

TEST(Rotation, EulerTurnsLeftHandedWithZThenXThenY) {
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},    // yaw right: forward becomes +x
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},   // pitch down: forward becomes -y
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},    // roll: right becomes up
        // z first, then x, then y: right -> up (z) -> forward (x) -> right (y).
        {{90, 90, 90}, {1, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        // The vector comparison tolerates small differences, so rounding in the sines and cosines
        // does not fail exact-looking expectations such as (1, 0, 0).
        Vector3 got = Quaternion::Euler(c.euler) * c.in;
        EXPECT_EQ(got, c.out) << c.euler.x << "," << c.euler.y << "," << c.euler.z << " gave " << got.x << ","
                              << got.y << "," << got.z;
    }
}

TEST(Rotation, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 5, 120}, {45, 180, 0}};
    for (Vector3 e : angles) {
        Quaternion q = Quaternion::Euler(e);
        // Compares rotations rather than angles, because several Euler triples describe the same
        // turn (350 and -10 degrees, for instance) and eulerAngles() may return a different one
        // than went in.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(Rotation, LookRotationFacesTheDirectionAndSurvivesDegenerateInput) {
    Quaternion q = Quaternion::LookRotation(Vector3(1, 0, 1));
    EXPECT_EQ(q * Vector3::forward(), Vector3(1, 0, 1).normalized());
    // A direction this short compares equal to zero and gives nothing to face, so the result falls
    // back to identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0, 0, 1e-6f)), Quaternion::identity());
    // Looking straight up is the awkward case: the direction is parallel to the world up axis, so
    // their cross product is zero and cannot supply a right axis.
    Quaternion up = Quaternion::LookRotation(Vector3::up());
    EXPECT_FALSE(std::isnan(up.w));
    EXPECT_EQ(up * Vector3::forward(), Vector3::up());
}

// Dividing a zero vector by its length would yield NaN, which then spreads through later maths;
// lengths near zero must give the zero vector instead.
TEST(Rotation, NormalizedTinyVectorIsZeroNotNaN) {
    EXPECT_EQ(Vector3(1e-7f, 0, 0).normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2::zero());
    EXPECT_TRUE(Vector3(0, 0, 1e-6f) == Vector3::zero());   // equality tolerates 1e-5
    EXPECT_FALSE(Vector3(0, 0, 2e-5f) == Vector3::zero());
}

TEST(Rotation, SlerpAndLerpMeetAtTheEnds) {
    Quaternion a = Quaternion::Euler(0, 0, 0), b = Quaternion::Euler(0, 90, 0);
    // Half of a 90 degree yaw is 45 degrees, which carries forward to (0.707, 0, 0.707).
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f) * Vector3::forward(), Vector3(1, 0, 1).normalized());
    EXPECT_EQ(Quaternion::Lerp(a, b, 1.0f), b);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
}

}  // namespace
