// CharacterMotorTest.cpp -- the land motor: standing, accelerating, falling and AI jumps.
#include <cmath>

#include <gtest/gtest.h>

#include "tests/motion/MotionWorld.h"

namespace {

constexpr float kStep = 0.02f;

// Velocity of the last physics step, units per second.
Vector3 Velocity(const MotionWorld::Character& c) { return c.collider->GetDeltaPosition() / kStep; }

}  // namespace

TEST(CharacterMotor, StandingStillOnTheGroundKeepsZeroVelocity) {
    MotionWorld w;
    w.Fill(&w.stone, {-2, 20, -2}, {2, 20, 2});   // top at 20.5
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::WithMotor);
    for (int i = 0; i < 50; ++i) {
        w.PhysicsStep();
        // Gravity pulls it 20 * 0.02 * 0.02 = 0.008 down, the floor pushes it back.
        ASSERT_TRUE(c.collider->IsGrounded()) << "step " << i;
        ASSERT_NEAR(Velocity(c).y, 0.0f, 1e-3f) << "step " << i;
        ASSERT_NEAR(c.position().y, 20.5f, 1e-5f) << "step " << i;
    }
    EXPECT_NEAR(c.position().x, 0.0f, 1e-6f);
}

TEST(CharacterMotor, ReachesTopSpeedAfterPointThreeSecondsOnGroundAndPointSixInTheAir) {
    struct Case {
        bool ground;
        int stepsToTop;   // 6 units/s at 20 (ground) or 10 (air) units/s² in 0.02 s steps
    };
    for (const Case k : {Case{true, 15}, Case{false, 30}}) {
        MotionWorld w;
        w.Fill(&w.stone, {-2, 20, -2}, {20, 20, 2});
        auto c = w.MakeCharacter({0.0f, k.ground ? 20.5f : 60.0f, 0.0f}, MotionWorld::WithMotor);
        w.PhysicsStep();   // settle: grounded on the floor, or falling
        ASSERT_EQ(c.collider->IsGrounded(), k.ground);
        c.motor->inputMoveDirection = {1.0f, 0.0f, 0.0f};
        w.PhysicsStep(k.stepsToTop - 1);
        EXPECT_NEAR(Velocity(c).x, 6.0f - 6.0f / static_cast<float>(k.stepsToTop), 1e-3f);
        w.PhysicsStep();
        EXPECT_NEAR(Velocity(c).x, 6.0f, 1e-3f);
        w.PhysicsStep(5);
        EXPECT_NEAR(Velocity(c).x, 6.0f, 1e-3f);   // and never beyond
        EXPECT_EQ(c.collider->IsGrounded(), k.ground);
    }
}

TEST(CharacterMotor, FallsNoFasterThanTheLimit) {
    MotionWorld w;
    // Low down, where positions are finest: the velocity is read back from them every step.
    auto c = w.MakeCharacter({0.0f, 8.0f, 0.0f}, MotionWorld::WithMotor);
    w.PhysicsStep(12);   // 12 * 0.4 = 4.8 units/s
    EXPECT_NEAR(Velocity(c).y, -4.8f, 1e-3f);
    w.PhysicsStep();
    EXPECT_NEAR(Velocity(c).y, -5.0f, 1e-3f);
    w.PhysicsStep(20);
    EXPECT_NEAR(Velocity(c).y, -5.0f, 1e-3f);
}

TEST(CharacterMotor, AiJumpRequestIsIgnoredUnlessJumpingInTheMotorIsOn) {
    MotionWorld w;
    w.Fill(&w.stone, {-2, 20, -2}, {2, 20, 2});
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::WithMotor);
    w.PhysicsStep();
    c.motor->juump = true;
    w.PhysicsStep(50);
    EXPECT_NEAR(c.position().y, 20.5f, 1e-5f);
    EXPECT_TRUE(c.motor->juump);   // never consumed
    EXPECT_FALSE(c.motor->inputJump);
}

TEST(CharacterMotor, AiJumpRequestMakesExactlyOneJumpAndIsCleared) {
    MotionWorld w;
    w.Fill(&w.stone, {-2, 20, -2}, {2, 20, 2});
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::WithMotor);
    c.motor->apply_jumping_inMotor = true;
    w.PhysicsStep();
    c.motor->juump = true;
    w.PhysicsStep();
    // Take-off at sqrt(2 * 1 * 20) = sqrt(40).
    EXPECT_NEAR(Velocity(c).y, std::sqrt(40.0f), 1e-3f);
    EXPECT_FALSE(c.motor->juump);
    EXPECT_TRUE(c.motor->jumping);
    int takeOffs = 1;
    float peak = c.position().y;
    bool wasGrounded = false;
    for (int i = 0; i < 150; ++i) {
        w.PhysicsStep();
        if (wasGrounded && Velocity(c).y > 1.0f) ++takeOffs;
        wasGrounded = c.collider->IsGrounded();
        peak = std::fmax(peak, c.position().y);
    }
    EXPECT_EQ(takeOffs, 1);
    EXPECT_FALSE(c.motor->jumping);
    EXPECT_NEAR(c.position().y, 20.5f, 1e-5f);
    // About one unit high: sum of 0.02 * (sqrt(40) - 0.4 k) over the rising steps.
    EXPECT_GT(peak, 21.5f);
    EXPECT_LT(peak, 21.6f);
}

TEST(CharacterMotor, HoldingJumpCancelsGravityForExtraHeightOverTakeOffSpeed) {
    struct Case {
        bool explosion;
        float takeOff;     // sqrt(2 * base * 20)
        int heldSteps;     // steps after take-off within extra / takeOff seconds
    };
    // Normal: 1.4 / 6.325 = 0.221 s (11 steps); explosion: 3.5 / 10.954 = 0.320 s (15 steps,
    // the 16th lands exactly on 0.32 and holds as well since the bound is 0.3195).
    const Case cases[] = {{false, std::sqrt(40.0f), 11}, {true, std::sqrt(120.0f), 15}};
    for (const Case& k : cases) {
        MotionWorld w;
        w.Fill(&w.stone, {-2, 20, -2}, {2, 20, 2});
        w.script->Press(0.0f, "Jump");   // AI motors read the held button as well
        auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::WithMotor);
        c.motor->apply_jumping_inMotor = true;
        c.motor->explosion = k.explosion;
        w.PhysicsStep();
        c.motor->juump = true;
        w.PhysicsStep();
        ASSERT_NEAR(Velocity(c).y, k.takeOff, 1e-3f);
        for (int i = 0; i < k.heldSteps; ++i) {
            w.PhysicsStep();
            ASSERT_NEAR(Velocity(c).y, k.takeOff, 2e-3f) << "held step " << i;
        }
        w.PhysicsStep();
        EXPECT_NEAR(Velocity(c).y, k.takeOff - 0.4f, 2e-3f);
        // The heights come back once the explosion flag is off.
        c.motor->explosion = false;
        w.PhysicsStep();
        EXPECT_EQ(c.motor->baseHeight, 1.0f);
        EXPECT_EQ(c.motor->extraHeight, 1.4f);
        // The fall speed limit bounds every descent.
        for (int i = 0; i < 200; ++i) {
            w.PhysicsStep();
            ASSERT_GE(Velocity(c).y, -5.0f - 1e-3f);
        }
    }
}

TEST(CharacterMotor, StartHeightsAreCopiedAtCreation) {
    MotionWorld w;
    Scene& scene = w.t.scene();
    scene.BeginBuild();
    GameObject* o = scene.CreateObject("creature");
    o->AddComponent<CharacterCollider>();
    auto* motor = o->AddComponent<CharacterMotor>();
    // A template's tuning, set before the object wakes.
    motor->baseHeight = 2.0f;
    motor->extraHeight = 0.5f;
    scene.EndBuild();
    EXPECT_EQ(motor->start_base_Height, 2.0f);
    EXPECT_EQ(motor->start_extra_Height, 0.5f);
    EXPECT_NEAR(motor->CalculateJumpVerticalSpeed(2.0f), std::sqrt(80.0f), 1e-5f);
    EXPECT_EQ(motor->GetMaxAcceleration(true), 20.0f);
    EXPECT_EQ(motor->GetMaxAcceleration(false), 10.0f);
}
