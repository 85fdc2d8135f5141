// FlatMoversTest.cpp -- the two stand-alone movers: the joystick walker and the player chaser.
#include <memory>

#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"
#include "player/JoystickMove.h"
#include "player/TestMove.h"

namespace {

// Runs two movers through whole engine frames and compares where they end up with distances worked
// out by hand. A test opens a scene on an engine with scripted input and physics, places its
// objects, then steps; one frame is 0.01 s, so a speed of 4 gives 0.04 per frame. Input reaches
// the walker by script time, while the chaser is halted and released by trigger contacts from the
// physics system. The script pointer is borrowed from the input system, so it must not be used
// after the engine is gone.
struct MoverScene {
    MoverScene() {
        auto* input = t.engine().AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
        t.engine().AddSystem(std::make_unique<PhysicsSystem>());
    }
    TestEngine t;
    ScriptInputSource* script = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

}  // namespace

TEST(JoystickMove, AtRestOnlyStopsTheWalk) {
    MoverScene s;
    GameObject* o = s.t.scene().CreateObject("figure");
    auto* anim = o->AddComponent<Animator>();
    auto* walker = o->AddComponent<JoystickMove>();
    walker->anim_player = anim;
    // Starting from 1 makes the later 0 proof that the walker wrote it, not just a default value.
    anim->SetInteger("Walk", 1);
    s.t.Step(5);
    EXPECT_EQ(anim->GetInteger("Walk"), 0);
    EXPECT_EQ(o->transform().position(), Vector3::zero());
    // Zero input must not count as a direction: the figure keeps both its scale and its facing.
    EXPECT_EQ(o->transform().localScale(), Vector3::one());
    EXPECT_TRUE(walker->is_right);
}

TEST(JoystickMove, MirrorsToFaceTheWayItWalksAndMovesInItsOwnSpace) {
    MoverScene s;
    s.script->Axis(0.0f, "Horizontal", -1.0f).Axis(0.0f, "Vertical", 0.5f);
    // Only Horizontal changes at 0.1; Vertical holds 0.5 through all ten frames.
    s.script->Axis(0.1f, "Horizontal", 1.0f);
    GameObject* o = s.t.scene().CreateObject("figure");
    // A scale other than 1 shows that mirroring negates x and keeps its size, and that the step of
    // 0.04 is neither doubled by the scale nor reversed by the flip.
    o->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* anim = o->AddComponent<Animator>();
    auto* walker = o->AddComponent<JoystickMove>();
    walker->anim_player = anim;
    s.t.Step();
    EXPECT_FALSE(walker->is_right);
    EXPECT_EQ(o->transform().localScale(), Vector3(-2.0f, 2.0f, 1.0f));
    EXPECT_EQ(anim->GetInteger("Walk"), 1);
    // (h, v, 0) * 0.01 s * 4 units/s.
    ExpectNear(o->transform().position(), {-0.04f, 0.02f, 0.0f});
    s.t.Step(8);   // still left: no second mirroring
    EXPECT_EQ(o->transform().localScale(), Vector3(-2.0f, 2.0f, 1.0f));
    ExpectNear(o->transform().position(), {-0.36f, 0.18f, 0.0f});
    // Nine frames to the left gave x = -0.36; this tenth adds 0.04 and makes -0.32, while y goes
    // on to 10 * 0.02.
    s.t.Step();    // 0.10: right again
    EXPECT_TRUE(walker->is_right);
    EXPECT_EQ(o->transform().localScale(), Vector3(2.0f, 2.0f, 1.0f));
    ExpectNear(o->transform().position(), {-0.32f, 0.20f, 0.0f});
}

TEST(JoystickMove, WalksWithoutAnAnimator) {
    MoverScene s;
    s.script->Axis(0.0f, "Vertical", 1.0f);
    GameObject* o = s.t.scene().CreateObject("figure");
    o->transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));   // its up is world -x
    // anim_player is left unset, so walking must not depend on it.
    o->AddComponent<JoystickMove>();
    s.t.Step(10);
    ExpectNear(o->transform().position(), {-0.4f, 0.0f, 0.0f});
}

TEST(TestMove, ChasesThePlayersColumnAtItsOwnHeightUntilThePlayerIsInItsTrigger) {
    MoverScene s;
    Scene& scene = s.t.scene();
    GameObject* player = scene.CreateObject("player");
    player->tag = "Player";
    player->transform().SetPosition({4.0f, 0.0f, 0.0f});
    player->AddComponent<SphereCollider>()->radius = 0.5f;

    GameObject* flyer = scene.CreateObject("flyer");
    flyer->transform().SetPosition({0.0f, 3.0f, 0.0f});
    auto* trigger = flyer->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 4.0f;   // reaches the player's sphere once 4.5 away
    auto* anim = flyer->AddComponent<Animator>();
    auto* chaser = flyer->AddComponent<TestMove>();
    chaser->anima = anim;

    s.t.Step();
    EXPECT_EQ(chaser->player.get(), player);
    // The target takes x and z from the player and y from the flyer, so the flight stays level at
    // 3 and the distance to cover is 4, not the slanted 5.
    EXPECT_EQ(chaser->player_targ, Vector3(4.0f, 3.0f, 0.0f));
    ExpectNear(flyer->transform().position(), {0.05f, 3.0f, 0.0f});   // 5 units/s for 0.01 s
    EXPECT_EQ(anim->GetInteger("Chopper"), 3);
    EXPECT_FALSE(chaser->out_trigger);

    // 3 vertical units apart, the trigger reaches the player within sqrt(4.5² - 9) = 3.35 across.
    s.t.Step(30);
    // Contact needs x above about 0.65, reached on the 13th frame at 0.05 each; the bounds below
    // leave a few frames for the trigger to be reported.
    EXPECT_TRUE(chaser->out_trigger);
    EXPECT_EQ(anim->GetInteger("Chopper"), 0);
    const Vector3 stopped = flyer->transform().position();
    EXPECT_GT(stopped.x, 0.6f);
    EXPECT_LT(stopped.x, 0.8f);
    // Frame 20 turned it toward the target.
    ExpectNear(flyer->transform().forward(), {1.0f, 0.0f, 0.0f});
    s.t.Step(10);
    EXPECT_EQ(flyer->transform().position(), stopped);

    // The player leaves: the exit clears the flag and the chase goes on.
    player->transform().SetPosition({20.0f, 0.0f, 5.0f});
    // The flag is cleared by the trigger exit, not by the move itself, so frames must run before
    // it is checked; the new target is read one frame later.
    s.t.Step(2);
    EXPECT_FALSE(chaser->out_trigger);
    s.t.Step();
    EXPECT_EQ(chaser->player_targ, Vector3(20.0f, 3.0f, 5.0f));
    EXPECT_EQ(anim->GetInteger("Chopper"), 3);
    EXPECT_GT(flyer->transform().position().x, stopped.x);
}

TEST(TestMove, OtherCollidersDoNotStopIt) {
    MoverScene s;
    Scene& scene = s.t.scene();
    GameObject* rock = scene.CreateObject("rock");
    // Both spheres sit at the origin and overlap from the start, distance 0 against radii of 2 +
    // 0.5.
    rock->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* flyer = scene.CreateObject("flyer");
    auto* trigger = flyer->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 2.0f;
    auto* chaser = flyer->AddComponent<TestMove>();
    s.t.Step(10);
    EXPECT_FALSE(chaser->out_trigger);
    EXPECT_FALSE(chaser->player);   // no player in the scene: it holds its place
    EXPECT_EQ(flyer->transform().position(), Vector3::zero());
}
