// RigidbodyTest.cpp -- gravity, forces, torques, drag, kinematic bodies and sleep.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsWorld.h"

namespace {

constexpr float kDt = 0.02f;   // one physics step per PhysicsWorld frame

Rigidbody* MakeBody(PhysicsWorld& w, Vector3 at = {}, bool gravity = false) {
    GameObject* g = w.t.scene().CreateObject("body");
    g->transform().SetPosition(at);
    auto* b = g->AddComponent<Rigidbody>();
    b->useGravity = gravity;
    return b;
}

void ExpectNear(Vector3 got, Vector3 want, float tol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

TEST(Rigidbody, FallsUnderGravity) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w, {0, 10, 0}, true);
    for (int i = 0; i < 10; ++i) w.Step();
    // Velocity first, then position: after n steps v = -9.81·dt·n, y = 10 - 9.81·dt²·n(n+1)/2.
    EXPECT_NEAR(b->velocity.y, -9.81f * kDt * 10, 1e-5f);
    EXPECT_NEAR(b->transform().position().y, 10 - 9.81f * kDt * kDt * 55, 1e-5f);
}

TEST(Rigidbody, ForceModesScaleByMassAndStep) {
    struct Case {
        ForceMode mode;
        float speed;   // after one step, for a push of 10 on a body of mass 2
    };
    const std::vector<Case> cases = {
        {ForceMode::Force, 10.0f / 2 * kDt},   // spread over the step, divided by mass
        {ForceMode::Acceleration, 10.0f * kDt},
        {ForceMode::Impulse, 10.0f / 2},       // at once, divided by mass
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        PhysicsWorld w;
        Rigidbody* b = MakeBody(w);
        b->mass = 2;
        b->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(b->velocity, Vector3());   // pushes take effect at the next physics step
        w.Step();
        EXPECT_NEAR(b->velocity.x, c.speed, 1e-6f) << static_cast<int>(c.mode);
        EXPECT_NEAR(b->transform().position().x, c.speed * kDt, 1e-6f);
        w.Step();
        EXPECT_NEAR(b->velocity.x, c.speed, 1e-6f) << "a push acts once";
    }
}

TEST(Rigidbody, RelativeForceUsesOwnAxes) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w);
    b->transform().SetRotation(Quaternion::Euler(0, 90, 0));   // forward is world right
    b->AddRelativeForce({0, 1, 1}, ForceMode::VelocityChange);
    w.Step();
    EXPECT_EQ(b->velocity, Vector3(1, 1, 0));
}

TEST(Rigidbody, RelativeTorqueTurnsAboutTheLocalAxis) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w);
    b->angularDrag = 0;
    Transform& t = b->transform();
    t.SetRotation(Quaternion::Euler(0, 90, 0));   // own right is world back (0, 0, -1)
    // Impulse 0.1 on inertia 0.1 (unit mass): pi/2 rad/s about the own right axis.
    b->AddRelativeTorque(Vector3::right() * (0.1f * 3.14159265f / 2), ForceMode::Impulse);
    w.Step();
    ExpectNear(b->angularVelocity, Vector3(0, 0, -3.14159265f / 2), 1e-5f);
    for (int i = 1; i < 50; ++i) w.Step();
    // A quarter turn in 1 s about its own right: right stays, forward (world right) pitches down.
    ExpectNear(t.right(), {0, 0, -1}, 1e-4f);
    ExpectNear(t.forward(), {0, -1, 0}, 1e-4f);
    ExpectNear(t.up(), {1, 0, 0}, 1e-4f);
}

TEST(Rigidbody, WorldTorqueAndTheSpinLimit) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w);
    b->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    b->AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    w.Step();
    ExpectNear(b->angularVelocity, Vector3(0, 2 * (1 - 0.05f * kDt), 0), 1e-5f);   // angular drag 0.05
    b->AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    w.Step();
    EXPECT_NEAR(b->angularVelocity.magnitude(), 7.0f, 1e-5f);   // maxAngularVelocity
}

TEST(Rigidbody, DragDampsEachStep) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w);
    b->drag = 10;   // 1 - 10·0.02 = 0.8 kept per step
    b->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    w.Step();
    EXPECT_NEAR(b->velocity.x, 0.8f, 1e-6f);
    EXPECT_NEAR(b->transform().position().x, 0.8f * kDt, 1e-6f);
}

TEST(Rigidbody, KinematicBodyIgnoresGravityAndForces) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w, {0, 5, 0}, true);
    b->isKinematic = true;
    b->AddForce({0, 0, 100}, ForceMode::Impulse);
    for (int i = 0; i < 5; ++i) w.Step();
    EXPECT_EQ(b->transform().position(), Vector3(0, 5, 0));
    b->isKinematic = false;
    w.Step();
    EXPECT_EQ(b->velocity.z, 0.0f);   // the push given while kinematic was dropped
}

TEST(Rigidbody, SleepHoldsStillUntilWoken) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w, {0, 5, 0}, true);
    w.Step();
    b->Sleep();
    EXPECT_TRUE(b->IsSleeping());
    EXPECT_EQ(b->velocity, Vector3());
    Vector3 rest = b->transform().position();
    b->velocity = {3, 0, 0};   // writing the velocity does not wake it
    for (int i = 0; i < 5; ++i) w.Step();
    EXPECT_EQ(b->transform().position(), rest);
    // An impulse wakes it.
    b->AddForce({0, 0, 2}, ForceMode::Impulse);
    EXPECT_FALSE(b->IsSleeping());
    w.Step();
    EXPECT_NEAR(b->transform().position().z, 2 * kDt, 1e-6f);
    EXPECT_NEAR(b->transform().position().x, 3 * kDt, 1e-6f);   // the written velocity now counts
}

TEST(Rigidbody, WakeUpResumesGravity) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w, {0, 5, 0}, true);
    b->Sleep();
    w.Step();
    EXPECT_EQ(b->transform().position().y, 5.0f);
    b->WakeUp();
    w.Step();
    EXPECT_NEAR(b->transform().position().y, 5 - 9.81f * kDt * kDt, 1e-6f);
}

TEST(Rigidbody, InactiveBodyStaysAndCanBePutToSleep) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w, {0, 5, 0}, true);
    b->AddForce({0, 0, 1}, ForceMode::VelocityChange);
    w.Step();
    b->gameObject().SetActive(false);
    EXPECT_EQ(w.physics->bodyCount(), 0u);
    Vector3 at = b->transform().position();
    w.Step();
    EXPECT_EQ(b->transform().position(), at);
    b->Sleep();   // the thrown ball does this when its object goes inactive
    b->gameObject().SetActive(true);
    w.Step();
    EXPECT_EQ(b->transform().position(), at);
}

TEST(Rigidbody, MasslessBodyStaysFinite) {
    PhysicsWorld w;
    Rigidbody* b = MakeBody(w);
    b->mass = 0;
    b->AddForce({1, 0, 0}, ForceMode::Impulse);
    b->AddTorque({1, 0, 0}, ForceMode::Impulse);
    w.Step();
    EXPECT_TRUE(std::isfinite(b->velocity.x));
    EXPECT_TRUE(std::isfinite(b->transform().position().x));
    EXPECT_TRUE(std::isfinite(b->transform().rotation().w));
}

}  // namespace
