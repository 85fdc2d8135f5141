// CharacterColliderTest.cpp -- capsule moves against blocks: push-out, passes, ground record.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "tests/motion/MotionWorld.h"
#include "motion/MapCharacterCollision.h"

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(CharacterCollider, RestingOnBlockIsPushedUpAndGrounded) {
    MotionWorld w;
    w.Put(&w.stone, 0, 20, 0);   // top face at y = 20.5
    auto c = w.MakeCharacter({0.0f, 20.45f, 0.0f});

    // The lower sphere's centre is 0.35 above the top face: 0.05 inside it.
    std::optional<Contact> contact = MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false);
    ASSERT_TRUE(contact);
    ExpectNear(contact->delta(), {0.0f, 0.05f, 0.0f});
    ExpectNear(contact->b, {0.0f, 20.45f, 0.0f});   // the sphere's deepest point: the feet

    c.object->transform().SetPosition({0.0f, 20.5f, 0.0f});
    c.collider->Move({0.0f, -0.05f, 0.0f});
    ExpectNear(c.position(), {0.0f, 20.5f, 0.0f});
    EXPECT_TRUE(c.collider->IsGrounded());
    ExpectNear(c.collider->groundNormal, {0.0f, 1.0f, 0.0f});
    ExpectNear(c.collider->groundPoint, {0.0f, 20.45f, 0.0f});
    // Pushed back to where it started: the move made no displacement.
    ExpectNear(c.collider->GetDeltaPosition(), Vector3::zero());
}

TEST(CharacterCollider, OnlyDownwardMovesFindGround) {
    struct Case {
        float startY, moveY;
        bool grounded;
    };
    // Every move ends with the feet 0.05 inside the block and is pushed up to 20.5.
    const Case cases[] = {{20.5f, -0.05f, true}, {20.45f, 0.0f, false}, {20.4f, 0.05f, false}};
    for (const Case& k : cases) {
        MotionWorld w;
        w.Put(&w.stone, 0, 20, 0);
        auto c = w.MakeCharacter({0.0f, k.startY, 0.0f});
        c.collider->Move({0.0f, k.moveY, 0.0f});
        EXPECT_NEAR(c.position().y, 20.5f, 1e-5f) << "move " << k.moveY;
        EXPECT_EQ(c.collider->IsGrounded(), k.grounded) << "move " << k.moveY;
        if (!k.grounded) {
            EXPECT_EQ(c.collider->groundNormal, Vector3::zero());
        }
    }
}

TEST(CharacterCollider, SidewaysMoveIntoWallStopsAtTheFaceAndIsNotGrounded) {
    MotionWorld w;
    w.Fill(&w.stone, {-2, 20, -2}, {2, 20, 2});   // floor, top at 20.5
    w.Put(&w.stone, 1, 21, 0);                    // wall face at x = 0.5
    auto c = w.MakeCharacter({0.05f, 20.5f, 0.0f});
    c.collider->Move({0.1f, 0.0f, 0.0f});
    // The lower sphere (radius 0.4) may come up to x = 0.1 before it enters the wall.
    ExpectNear(c.position(), {0.1f, 20.5f, 0.0f});
    ExpectNear(c.collider->GetDeltaPosition(), {0.05f, 0.0f, 0.0f});
    EXPECT_FALSE(c.collider->IsGrounded());
}

TEST(CharacterCollider, KeepsTheMostUpwardNormalOfADownwardMove) {
    MotionWorld w;
    auto c = w.MakeCharacter({0.0f, 30.0f, 0.0f});
    c.collider->deltaPosition = {0.0f, -0.1f, 0.0f};
    c.collider->OnCollision({1, 0, 0}, {0.0f, 0.6f, 0.8f});
    c.collider->OnCollision({2, 0, 0}, {0.0f, 1.0f, 0.0f});
    c.collider->OnCollision({3, 0, 0}, {0.8f, 0.6f, 0.0f});     // less upward: ignored
    c.collider->OnCollision({4, 0, 0}, {0.0f, 0.0005f, 1.0f});  // a wall: never ground
    EXPECT_EQ(c.collider->groundPoint, Vector3(2, 0, 0));
    EXPECT_EQ(c.collider->groundNormal, Vector3(0, 1, 0));
}

TEST(CharacterCollider, ResolvesTheDeeperOfTwoOverlapsFirst) {
    MotionWorld w;
    w.Put(&w.stone, 0, 20, 0);   // floor under the feet
    w.Put(&w.stone, 1, 21, 0);   // wall ahead
    // Feet 0.05 inside the floor, lower sphere 0.1 inside the wall.
    auto c = w.MakeCharacter({0.2f, 20.45f, 0.0f});
    std::optional<Contact> contact = MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false);
    ASSERT_TRUE(contact);
    ExpectNear(contact->delta(), {-0.1f, 0.0f, 0.0f});

    // Two passes take it out of both.
    MapCharacterCollision::Collision(*w.map, *c.collider, false);
    ExpectNear(c.position(), {0.1f, 20.5f, 0.0f});
    EXPECT_FALSE(MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false));
}

TEST(CharacterCollider, EqualDepthsKeepTheFirstBlockInScanOrder) {
    MotionWorld w;
    // Walls on both sides of a one-cell corridor, faces at x = -0.5 and 0.5.
    w.Fill(&w.stone, {-1, 20, 0}, {-1, 24, 0});
    w.Fill(&w.stone, {1, 20, 0}, {1, 24, 0});
    auto c = w.MakeCharacter({0.0f, 21.0f, 0.0f});
    c.collider->radius = 0.6f;   // 0.1 into each wall
    std::optional<Contact> contact = MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false);
    ASSERT_TRUE(contact);
    // x is scanned from low to high, so the left wall is met first and stays.
    ExpectNear(contact->delta(), {0.1f, 0.0f, 0.0f});
}

TEST(CharacterCollider, StopsAfterThreePassesAndKeepsWhatIsLeft) {
    MotionWorld w;
    w.Fill(&w.stone, {-1, 20, 0}, {-1, 24, 0});
    w.Fill(&w.stone, {1, 20, 0}, {1, 24, 0});
    auto c = w.MakeCharacter({0.0f, 21.0f, 0.0f});
    c.collider->radius = 0.6f;   // wider than the corridor: can never fit
    c.collider->Move(Vector3::zero());
    // Pass 1: +0.1 out of the left wall (x = 0.1); pass 2: -0.2 out of the right (x = -0.1);
    // pass 3: +0.2 out of the left again (x = 0.1). A fourth pass would have gone back to -0.1.
    ExpectNear(c.position(), {0.1f, 21.0f, 0.0f});
    std::optional<Contact> left = MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false);
    ASSERT_TRUE(left);
    ExpectNear(left->delta(), {-0.2f, 0.0f, 0.0f});
}

TEST(CharacterCollider, SphereCentreInsideABlockIsNotPushed) {
    MotionWorld w;
    w.Put(&w.stone, 0, 20, 0);
    // The lower sphere's centre (y = 20.2) lies inside the block: the closest point is the centre
    // itself, which gives no direction to push in.
    auto c = w.MakeCharacter({0.0f, 19.8f, 0.0f});
    EXPECT_FALSE(MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false));
}

TEST(CharacterCollider, FallsFreelyWhereNoChunkExists) {
    MotionWorld w;
    w.Put(&w.stone, 0, 20, 0);
    auto c = w.MakeCharacter({500.0f, 20.45f, -500.0f});
    c.collider->Move({0.0f, -1.0f, 0.0f});
    ExpectNear(c.position(), {500.0f, 19.45f, -500.0f});
    EXPECT_FALSE(c.collider->IsGrounded());
    // Below the map's lowest row as well.
    c.object->transform().SetPosition({0.0f, -3.0f, 0.0f});
    c.collider->Move({0.0f, -1.0f, 0.0f});
    EXPECT_NEAR(c.position().y, -4.0f, 1e-6f);
}

TEST(CharacterCollider, PositionsNoChunkCanHoldMeetNothing) {
    MotionWorld w;
    w.Fill(&w.stone, {-1, 0, -1}, {1, 1, 1});
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Vector3 positions[] = {{nan, 0.5f, 0.0f}, {0.0f, nan, 0.0f}, {inf, 0.5f, 0.0f},
                                 {0.0f, -inf, 0.0f}, {1e30f, 0.5f, 0.0f}, {0.0f, 0.5f, -1e30f}};
    for (const Vector3& p : positions) {
        auto c = w.MakeCharacter(p);
        EXPECT_FALSE(MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false));
        EXPECT_FALSE(MapCharacterCollision::FireballContact(*w.map, *c.collider));
        c.collider->Move({0.0f, -1.0f, 0.0f});
        EXPECT_FALSE(c.collider->IsGrounded());
    }
}

TEST(CharacterCollider, WithoutAMapMovesFreely) {
    TestEngine t;
    GameObject* o = t.scene().CreateObject("character");
    auto* collider = o->AddComponent<CharacterCollider>();
    collider->Move({1.0f, -2.0f, 3.0f});
    ExpectNear(o->transform().position(), {1.0f, -2.0f, 3.0f});
    ExpectNear(collider->GetDeltaPosition(), {1.0f, -2.0f, 3.0f});
}

TEST(CharacterCollider, FindsItsMotorAndTheMapAtCreation) {
    MotionWorld w;
    auto c = w.MakeCharacter({0.0f, 0.0f, 0.0f}, MotionWorld::WithMotor);
    EXPECT_EQ(c.collider->motor.get(), c.motor);
    EXPECT_EQ(c.collider->map.get(), w.map);
    EXPECT_EQ(c.motor->character.get(), c.collider);
    EXPECT_EQ(c.collider->bottom(), Vector3(0.0f, 0.4f, 0.0f));
    EXPECT_EQ(c.collider->top(), Vector3(0.0f, 1.4f, 0.0f));
}
