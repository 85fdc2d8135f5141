// MapRayIntersectionTest.cpp -- ray casts through the block grid and the slab test of one cube.
#include <limits>

#include <gtest/gtest.h>

#include "tests/motion/MotionWorld.h"
#include "motion/MapRayIntersection.h"

namespace {

constexpr float kMiss = std::numeric_limits<float>::max();

void ExpectHit(const std::optional<Vector3>& hit, Vector3 expected) {
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, expected.x, 1e-5f);
    EXPECT_NEAR(hit->y, expected.y, 1e-5f);
    EXPECT_NEAR(hit->z, expected.z, 1e-5f);
}

const Ray kDown({0.2f, 5.0f, 0.2f}, Vector3::down());

}  // namespace

TEST(MapRayIntersection, RayDownHitsTheTopOfASolidBlock) {
    MotionWorld w;
    w.Put(&w.stone, 0, 0, 0);
    ExpectHit(MapRayIntersection::Intersection(*w.map, kDown, 10.0f), {0.2f, 0.5f, 0.2f});
}

TEST(MapRayIntersection, WaterLetsTheRayThroughAndPlantsStopIt) {
    MotionWorld w;
    w.Put(&w.water, 0, 2, 0);
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, kDown, 10.0f));   // only water below
    w.Put(&w.stone, 0, 0, 0);
    ExpectHit(MapRayIntersection::Intersection(*w.map, kDown, 10.0f), {0.2f, 0.5f, 0.2f});
    // A flower is not solid, yet it is neither empty nor fluid: the aim stops on it.
    w.Put(&w.flower, 0, 1, 0);
    ExpectHit(MapRayIntersection::Intersection(*w.map, kDown, 10.0f), {0.2f, 1.5f, 0.2f});
}

TEST(MapRayIntersection, ABlockMetExactlyAtTheFullDistanceIsAMiss) {
    MotionWorld w;
    w.Put(&w.stone, 0, 0, 0);
    // From y = 5 the top face is 4.5 away.
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, kDown, 4.5f));
    ExpectHit(MapRayIntersection::Intersection(*w.map, kDown, 4.75f), {0.2f, 0.5f, 0.2f});
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, kDown, 4.0f));
}

TEST(MapRayIntersection, TheNearestOfSeveralBlocksIsAnswered) {
    MotionWorld w;
    // Along +x from the origin: blocks at x = 6 and x = 3 (entry face x = 2.5); one off the ray.
    w.Put(&w.stone, 6, 0, 0);
    w.Put(&w.stone, 3, 0, 0);
    w.Put(&w.stone, 1, 1, 0);
    ExpectHit(MapRayIntersection::Intersection(*w.map, Ray({0.0f, 0.0f, 0.0f}, Vector3::right()), 10.0f),
              {2.5f, 0.0f, 0.0f});
}

TEST(MapRayIntersection, WorksAtNegativeCoordinatesAndAlongDiagonals) {
    MotionWorld w;
    w.Put(&w.stone, -20, 3, -33);
    ExpectHit(MapRayIntersection::Intersection(*w.map, Ray({-20.0f, 10.0f, -33.0f}, Vector3::down()), 10.0f),
              {-20.0f, 3.5f, -33.0f});
    // Diagonal (1, 1, 1) from (-23, 0, -36): enters the cube at x = -20.5, t = 2.5 * sqrt(3).
    ExpectHit(MapRayIntersection::Intersection(*w.map, Ray({-23.0f, 0.0f, -36.0f}, {1.0f, 1.0f, 1.0f}), 10.0f),
              {-20.5f, 2.5f, -33.5f});
}

TEST(MapRayIntersection, TheScannedBoxEndsAtTheEndPointsTakenToTheNearestInteger) {
    struct Case {
        float x;        // of a vertical ray lying in a face plane between two cells
        int blockX;     // the only block
        bool hit;
    };
    // Halves go to the even integer: x = 0.5 scans only column 0, x = 1.5 only column 2, so a
    // block the ray grazes in the other column is not seen.
    const Case cases[] = {{0.5f, 0, true}, {0.5f, 1, false}, {1.5f, 1, false}, {1.5f, 2, true}};
    for (const Case& k : cases) {
        MotionWorld w;
        w.Put(&w.stone, k.blockX, 0, 0);
        const auto hit = MapRayIntersection::Intersection(*w.map, Ray({k.x, 5.0f, 0.0f}, Vector3::down()), 10.0f);
        EXPECT_EQ(hit.has_value(), k.hit) << k.x << " block " << k.blockX;
        if (hit) {
            EXPECT_NEAR(hit->y, 0.5f, 1e-5f);
        }
    }
}

TEST(MapRayIntersection, UnloadedSpaceAndBadDistancesAnswerNothing) {
    MotionWorld w;
    w.Put(&w.stone, 0, 0, 0);
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, Ray({300.0f, 5.0f, 300.0f}, Vector3::down()), 10.0f));
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, kDown, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, kDown, -10.0f));
    EXPECT_FALSE(MapRayIntersection::Intersection(
        *w.map, Ray({std::numeric_limits<float>::quiet_NaN(), 5.0f, 0.2f}, Vector3::down()), 10.0f));
    // A zero direction meets nothing, even from inside a block.
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, Ray({0.0f, 0.0f, 0.0f}, Vector3::zero()), 10.0f));
    // An endless ray has no end cell to scan to; a very long one still finds the block, as the
    // scan stops where the map does.
    EXPECT_FALSE(MapRayIntersection::Intersection(*w.map, kDown, std::numeric_limits<float>::infinity()));
    ExpectHit(MapRayIntersection::Intersection(*w.map, kDown, 1e30f), {0.2f, 0.5f, 0.2f});
}

TEST(MapRayIntersection, SlabTestAnswersEntryExitOrMiss) {
    struct Case {
        Vector3 origin, direction;
        float t;
    };
    const Case cases[] = {
        {{-2.0f, 0.0f, 0.0f}, {1, 0, 0}, 1.5f},        // enters the face x = -0.5
        {{0.2f, 0.1f, 0.0f}, {1, 0, 0}, 0.3f},         // starts inside: the exit face x = 0.5
        {{0.0f, 0.0f, 0.0f}, {0, -1, 0}, 0.5f},        // from the centre: the exit
        {{2.0f, 0.0f, 0.0f}, {1, 0, 0}, kMiss},        // the cube is behind
        {{-2.0f, 2.0f, 0.0f}, {1, 0, 0}, kMiss},       // parallel, outside the y slab
        {{-2.0f, 0.5f, 0.0f}, {1, 0, 0}, 1.5f},        // parallel, along the top face
        {{-2.0f, 0.5001f, 0.0f}, {1, 0, 0}, kMiss},    // parallel, just above it
        {{-2.0f, -2.0f, 0.0f}, {1, 1, 0}, 1.5f * 1.41421356f},   // diagonal through the edge region
        {{-2.0f, 0.0f, 0.0f}, {0, 1, 0}, kMiss},       // passes beside it
    };
    for (const Case& k : cases) {
        const float t = MapRayIntersection::BlockRayIntersection({0, 0, 0}, Ray(k.origin, k.direction));
        if (k.t == kMiss) {
            EXPECT_EQ(t, kMiss) << k.origin.x << "," << k.origin.y;
        } else {
            EXPECT_NEAR(t, k.t, 1e-5f) << k.origin.x << "," << k.origin.y;
        }
    }
}

TEST(MapRayIntersection, SlabTestOfAnOffsetCube) {
    // Cube (4, -2, 7) spans x 3.5..4.5: from x = 0 along +x at its centre line, entry at 3.5.
    EXPECT_NEAR(MapRayIntersection::BlockRayIntersection({4, -2, 7}, Ray({0.0f, -2.0f, 7.0f}, {1, 0, 0})), 3.5f, 1e-6f);
    EXPECT_EQ(MapRayIntersection::BlockRayIntersection({4, -2, 7}, Ray({0.0f, -2.0f, 8.0f}, {1, 0, 0})), kMiss);
}
