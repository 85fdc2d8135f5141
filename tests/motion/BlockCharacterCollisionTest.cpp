// BlockCharacterCollisionTest.cpp -- one block against a capsule: contact, push-out, obstacle signal.
#include <gtest/gtest.h>

#include "tests/motion/MotionWorld.h"
#include "motion/BlockCharacterCollision.h"
#include "motion/MapCharacterCollision.h"

TEST(BlockCharacterCollision, ClosestPointClampsIntoTheCube) {
    const Contact c = BlockCharacterCollision::GetClosestPoint({2, 3, -4}, {0.0f, 3.2f, -10.0f});
    EXPECT_EQ(c.a, Vector3(1.5f, 3.2f, -4.5f));
    EXPECT_EQ(c.b, Vector3(0.0f, 3.2f, -10.0f));
    EXPECT_FLOAT_EQ(c.sqrDistance(), 1.5f * 1.5f + 5.5f * 5.5f);
    EXPECT_EQ(c.delta(), Vector3(1.5f, 0.0f, 5.5f));
    // A point inside the cube is its own closest point.
    EXPECT_EQ(BlockCharacterCollision::GetClosestPoint({0, 0, 0}, {0.1f, -0.2f, 0.3f}).sqrDistance(), 0.0f);
}

TEST(BlockCharacterCollision, ContactAtExactlyTheRadiusCountsAndPushesNothing) {
    MotionWorld w;
    auto c = w.MakeCharacter({0.0f, 0.0f, 0.0f});
    // Block (1, 0, 0): face at x = 0.5. Lower sphere centre (0.1, 0.4, 0): 0.4 away, touching.
    std::optional<Contact> touching = BlockCharacterCollision::GetContactBlockCharacter({1, 0, 0}, {0.1f, 0.0f, 0.0f},
                                                                                        *c.collider, false);
    ASSERT_TRUE(touching);
    EXPECT_EQ(touching->delta(), Vector3::zero());
    EXPECT_FALSE(BlockCharacterCollision::GetContactBlockCharacter({1, 0, 0}, {0.09f, 0.0f, 0.0f}, *c.collider, false));
}

TEST(BlockCharacterCollision, TheNearerSphereMakesTheContact) {
    MotionWorld w;
    auto c = w.MakeCharacter({0.0f, 0.0f, 0.0f});
    // A block overhead (bottom face at y = 1.5) and the upper sphere centre at 1.4: the upper
    // sphere reaches 0.3 into it, the lower one (centre 0.4) not at all.
    std::optional<Contact> head = BlockCharacterCollision::GetContactBlockCharacter({0, 2, 0}, {0.0f, 0.0f, 0.0f},
                                                                                    *c.collider, false);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->a, Vector3(0.0f, 1.5f, 0.0f));
    EXPECT_EQ(head->b, Vector3(0.0f, 1.8f, 0.0f));   // top of the upper sphere
    EXPECT_EQ(head->delta(), Vector3(0.0f, -0.3f, 0.0f));
}

TEST(BlockCharacterCollision, StepAheadRaisesThePlayersAutoJumpOnlyWhileMoving) {
    struct Case {
        bool enabled;
        const char* axis;   // pressed axis, or null for none
        bool expected;
    };
    const Case cases[] = {
        {true, "Horizontal", true},
        {true, "Vertical", true},
        {true, nullptr, false},         // both axes at zero
        {false, "Horizontal", false},   // automatic jumping disabled
    };
    for (const Case& k : cases) {
        MotionWorld w;
        CharacterInputController::enable_autoJump = k.enabled;
        if (k.axis) w.script->Axis(0.0f, k.axis, -0.5f);
        w.t.Step();   // samples the input
        auto c = w.MakeCharacter({0.15f, 20.5f, 0.0f});
        // The step's centre (y = 21) is above the feet (y = 20.5); the lower sphere is 0.05 in.
        std::optional<Contact> contact = BlockCharacterCollision::GetContactBlockCharacter({1, 21, 0}, c.position(),
                                                                                           *c.collider, true);
        ASSERT_TRUE(contact);
        EXPECT_EQ(CharacterInputController::auto_jump, k.expected) << (k.axis ? k.axis : "none") << " " << k.enabled;
    }
}

TEST(BlockCharacterCollision, StepAheadSetsTheMotorsJumpRequestOfOtherCharacters) {
    MotionWorld w;
    auto c = w.MakeCharacter({0.15f, 20.5f, 0.0f}, MotionWorld::WithMotor);
    ASSERT_TRUE(BlockCharacterCollision::GetContactBlockCharacter({1, 21, 0}, c.position(), *c.collider, false));
    EXPECT_TRUE(c.motor->juump);
    EXPECT_FALSE(CharacterInputController::auto_jump);
}

TEST(BlockCharacterCollision, BlockWhoseCentreIsNotAboveTheFeetRaisesNoSignal) {
    MotionWorld w;
    auto c = w.MakeCharacter({0.0f, 20.45f, 0.0f}, MotionWorld::WithMotor);
    ASSERT_TRUE(BlockCharacterCollision::GetContactBlockCharacter({0, 20, 0}, c.position(), *c.collider, false));
    EXPECT_FALSE(c.motor->juump);
    // A centre level with the feet is not above them either.
    c.object->transform().SetPosition({0.15f, 21.0f, 0.0f});
    ASSERT_TRUE(BlockCharacterCollision::GetContactBlockCharacter({1, 21, 0}, c.position(), *c.collider, false));
    EXPECT_FALSE(c.motor->juump);
}

TEST(BlockCharacterCollision, EveryTouchingBlockSignalsEvenWhenADeeperOneIsKept) {
    MotionWorld w;
    w.Put(&w.stone, 0, 20, 0);   // floor, 0.2 deep: kept, no signal
    w.Put(&w.stone, 1, 21, 0);   // step, 0.05 deep: not kept, signals
    auto c = w.MakeCharacter({0.15f, 20.3f, 0.0f}, MotionWorld::WithMotor);
    std::optional<Contact> contact = MapCharacterCollision::GetClosestContact(*w.map, *c.collider, false);
    ASSERT_TRUE(contact);
    EXPECT_NEAR(contact->delta().y, 0.2f, 1e-5f);
    EXPECT_TRUE(c.motor->juump);
}

TEST(BlockCharacterCollision, FireballTestFindsTouchingSolidBlocksWithoutSignalling) {
    MotionWorld w;
    w.Put(&w.stone, 1, 5, 0);   // face at x = 0.5
    w.Put(&w.water, -1, 5, 0);
    w.Put(&w.flower, 0, 5, -1);
    MotionWorld::Character ball = w.MakeCharacter({0.0f, 4.9f, 0.0f}, MotionWorld::WithMotor);
    ball.collider->radius = 0.2f;
    ball.collider->height = 0.4f;
    struct Case {
        float x;
        bool touching;
    };
    // Both sphere centres at x; the stone's face is at 0.5, so contact from x = 0.3 on. Water and
    // the flower, however close, are not solid.
    const Case cases[] = {{0.29f, false}, {0.3f, true}, {0.4f, true}, {-0.45f, false}};
    for (const Case& k : cases) {
        ball.object->transform().SetPosition({k.x, 4.9f, 0.0f});
        EXPECT_EQ(MapCharacterCollision::FireballContact(*w.map, *ball.collider), k.touching) << k.x;
    }
    EXPECT_FALSE(ball.motor->juump);   // the step's centre is above, but the test raises nothing
}
