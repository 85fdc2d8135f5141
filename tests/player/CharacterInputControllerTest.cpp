// CharacterInputControllerTest.cpp -- the player's jump timing, automatic jumps and swimming.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "tests/motion/MotionWorld.h"

namespace {

constexpr float kStep = 0.02f;

Vector3 Velocity(const MotionWorld::Character& c) { return c.collider->GetDeltaPosition() / kStep; }

// A floor with its top at y = 20.5 under x, z in -3..12.
void Floor(MotionWorld& w) { w.Fill(&w.stone, {-3, 20, -3}, {12, 20, 3}); }

// Game time of the physics step whose move first lands a player dropped from 22.5 onto the floor.
float LandingTime() {
    MotionWorld w;
    Floor(w);
    auto c = w.MakeCharacter({0.0f, 22.5f, 0.0f}, MotionWorld::Player);
    for (int i = 0; i < 200; ++i) {
        w.PhysicsStep();
        if (c.collider->IsGrounded()) return Time::time;
    }
    return -1.0f;
}

// Drops the player from 22.5 with the given "Jump" script, and says whether it took off again
// within a second of landing.
bool JumpsAfterLanding(float pressAt, float releaseAt) {
    MotionWorld w;
    Floor(w);
    w.script->Press(pressAt, "Jump");
    if (releaseAt > 0.0f) w.script->Release(releaseAt, "Jump");
    auto c = w.MakeCharacter({0.0f, 22.5f, 0.0f}, MotionWorld::Player);
    bool landed = false;
    for (int i = 0; i < 150; ++i) {
        w.PhysicsStep();
        if (c.collider->IsGrounded()) landed = true;
        if (landed && Velocity(c).y > 1.0f) return true;
    }
    EXPECT_TRUE(landed);
    return false;
}

}  // namespace

TEST(CharacterInputController, AtCreationAllowsAutoJumpAndAimsAtSixtyFramesPerSecond) {
    MotionWorld w;
    CharacterInputController::enable_autoJump = false;
    CharacterInputController::auto_jump = true;
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
    EXPECT_TRUE(CharacterInputController::enable_autoJump);
    EXPECT_FALSE(CharacterInputController::auto_jump);
    EXPECT_EQ(Application::targetFrameRate, 60);
    EXPECT_EQ(c.controller->motor.get(), c.motor);
    EXPECT_EQ(c.controller->waterMotor.get(), c.swimming);
    EXPECT_EQ(c.controller->character.get(), c.collider);
    EXPECT_EQ(c.controller->map.get(), w.map);
    CharacterInputController::SetAutoJump(false);
    EXPECT_FALSE(CharacterInputController::enable_autoJump);
}

TEST(CharacterInputController, JumpHeldFromJustBeforeLandingFiresOnLanding) {
    const float landing = LandingTime();
    ASSERT_GT(landing, 0.0f);
    // Presses at odd frames, which have no physics step: the next step takes them 0.01 s later.
    EXPECT_TRUE(JumpsAfterLanding(landing - 0.15f, -1.0f));
    EXPECT_FALSE(JumpsAfterLanding(landing - 0.25f, -1.0f));
    // Pressed in time but let go before landing: forgotten.
    EXPECT_FALSE(JumpsAfterLanding(landing - 0.15f, landing - 0.08f));
}

TEST(CharacterInputController, APressInAFrameWithoutAPhysicsStepIsNotLost) {
    for (const float at : {0.41f, 0.42f}) {   // 0.41: no step in that frame; 0.42: a step
        MotionWorld w;
        Floor(w);
        w.script->Tap(at, "Jump");   // down and up within the one frame
        auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
        int takeOffs = 0;
        for (int i = 0; i < 100; ++i) {
            const bool grounded = c.collider->IsGrounded();
            w.PhysicsStep();
            if (grounded && Velocity(c).y > 1.0f) ++takeOffs;
        }
        EXPECT_EQ(takeOffs, 1) << "tap at " << at;
    }
}

TEST(CharacterInputController, WalksIntoAStepAndClimbsItOnlyWithAutoJump) {
    for (const bool autoJump : {true, false}) {
        MotionWorld w;
        Floor(w);
        w.Fill(&w.stone, {4, 21, -3}, {12, 21, 3});   // a one-block step, face at x = 3.5
        w.script->Axis(0.0f, "Horizontal", 1.0f);
        auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
        CharacterInputController::SetAutoJump(autoJump);
        w.PhysicsStep(100);
        if (autoJump) {
            EXPECT_GT(c.position().x, 5.0f);
            EXPECT_NEAR(c.position().y, 21.5f, 1e-4f);
        } else {
            // Stopped with the capsule against the step's face.
            EXPECT_NEAR(c.position().x, 3.1f, 1e-3f);
            EXPECT_NEAR(c.position().y, 20.5f, 1e-4f);
            EXPECT_FALSE(CharacterInputController::auto_jump);
        }
    }
}

TEST(CharacterInputController, MovesAlongItsOwnFacingWithTheLengthClampedToOne) {
    MotionWorld w;
    Floor(w);
    w.script->Axis(0.0f, "Horizontal", 1.0f).Axis(0.0f, "Vertical", 1.0f);
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
    // Turned 90 degrees about y: its forward (+z) is world +x, its right (+x) world -z.
    c.object->transform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    w.PhysicsStep();
    const float s = std::sqrt(0.5f);
    EXPECT_NEAR(c.motor->inputMoveDirection.x, s, 1e-5f);
    EXPECT_NEAR(c.motor->inputMoveDirection.y, 0.0f, 1e-5f);
    EXPECT_NEAR(c.motor->inputMoveDirection.z, -s, 1e-5f);
    w.script->Axis(0.1f, "Horizontal", 0.0f).Axis(0.1f, "Vertical", 0.0f);
    w.t.StepSeconds(0.1);
    EXPECT_EQ(c.motor->inputMoveDirection, Vector3::zero());
}

TEST(CharacterInputController, TheMoveAnimationFollowsTheMovementAxes) {
    MotionWorld w;
    Floor(w);
    w.script->Axis(0.1f, "Vertical", -0.2f).Axis(0.3f, "Vertical", 0.0f);
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
    auto* anim = c.object->AddComponent<Animator>();
    c.controller->anim = anim;
    anim->SetBool("Move", true);
    w.PhysicsStep();
    EXPECT_FALSE(anim->GetBool("Move"));
    w.t.StepSeconds(0.2);
    EXPECT_TRUE(anim->GetBool("Move"));
    w.t.StepSeconds(0.2);
    EXPECT_FALSE(anim->GetBool("Move"));
}

TEST(CharacterInputController, DisablingStopsTheWishedMove) {
    MotionWorld w;
    Floor(w);
    w.script->Axis(0.0f, "Vertical", 1.0f);
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
    w.PhysicsStep();
    ASSERT_NE(c.motor->inputMoveDirection, Vector3::zero());
    c.controller->SetEnabled(false);
    EXPECT_EQ(c.motor->inputMoveDirection, Vector3::zero());
}

TEST(CharacterInputController, InWaterSwimsUpWhileJumpIsHeldAndSinksOtherwise) {
    MotionWorld w;
    w.Fill(&w.water, {-3, 0, -3}, {3, 40, 3});
    w.script->Press(0.0f, "Jump").Release(1.5f, "Jump");
    auto c = w.MakeCharacter({0.0f, 10.0f, 0.0f}, MotionWorld::Player);
    w.PhysicsStep();
    EXPECT_TRUE(c.controller->IsInWater());
    EXPECT_TRUE(c.swimming->enabled());
    EXPECT_FALSE(c.motor->enabled());
    // Each held step: 15 * 0.02 down, 30 * 0.02 up; capped at 4 units/s.
    w.PhysicsStep(20);
    EXPECT_NEAR(Velocity(c).y, 4.0f, 1e-3f);
    w.t.StepSeconds(1.5 - Time::unscaledTime);
    w.PhysicsStep(30);
    EXPECT_NEAR(Velocity(c).y, -4.0f, 1e-3f);
    w.PhysicsStep(10);
    EXPECT_NEAR(Velocity(c).y, -4.0f, 1e-3f);
}

TEST(CharacterInputController, SwimmingReachesItsSpeedAtOnce) {
    MotionWorld w;
    w.Fill(&w.water, {-3, 0, -3}, {12, 40, 3});
    w.script->Axis(0.0f, "Horizontal", 1.0f);
    auto c = w.MakeCharacter({0.0f, 10.0f, 0.0f}, MotionWorld::Player);
    w.PhysicsStep(2);   // the first step picks the motor, the second swims with the input
    EXPECT_NEAR(Velocity(c).x, 5.0f, 1e-3f);
}

TEST(CharacterInputController, WaterIsTestedAtOneFifthOfTheHeightAboveTheFeet) {
    struct Case {
        float feetY;
        bool inWater;
    };
    // Water cell (0, 5, 0) spans 4.5..5.5; the test point is 0.36 above the feet, rounded.
    const Case cases[] = {{4.0f, false}, {4.2f, true}, {5.1f, true}, {5.2f, false}};
    for (const Case& k : cases) {
        MotionWorld w;
        w.Put(&w.water, 0, 5, 0);
        auto c = w.MakeCharacter({0.0f, k.feetY, 0.0f}, MotionWorld::Player);
        EXPECT_EQ(c.controller->IsInWater(), k.inWater) << k.feetY;
    }
}

TEST(CharacterInputController, LeavingTheWaterGoesBackToTheLandMotor) {
    MotionWorld w;
    Floor(w);
    w.Put(&w.water, 0, 21, 0);
    auto c = w.MakeCharacter({0.0f, 20.5f, 0.0f}, MotionWorld::Player);
    w.PhysicsStep();
    EXPECT_TRUE(c.swimming->enabled());
    EXPECT_FALSE(c.motor->enabled());
    c.object->transform().SetPosition({5.0f, 20.5f, 0.0f});
    w.PhysicsStep();
    EXPECT_FALSE(c.swimming->enabled());
    EXPECT_TRUE(c.motor->enabled());
}
