// ParticleSystemTest.cpp -- bursts, emission rate, lifetimes, time scale, seeds, stop actions.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/ParticleRandom.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderList.h"
#include "tests/support/TestEngine.h"

namespace {

// Runs particle systems through play, stop and time steps and checks how many particles live,
// where they are and how they look. The fixture hands out silent systems with a fixed seed; a test
// changes the settings it needs, starts the system or emits by hand, then steps it. Simulate
// advances one system by a chosen time, while the engine's Step is used where time scale or object
// destruction matters. Settings must be in place before Play, because the burst is emitted inside
// that call. The last tests need no fixture: they cover a system with default settings and the
// random generator alone.
class ParticleFixture : public ::testing::Test {
protected:
    // A stopped system at `p` with no emission of its own; each test turns on what it checks.
    ParticleSystem* Make(Vector3 p = Vector3::zero()) {
        GameObject* g = t.scene().CreateObject("effect");
        g->transform().SetPosition(p);
        auto* ps = g->AddComponent<ParticleSystem>();
        // A new system starts playing as soon as it is added, so it must be stopped and emptied
        // here; clearing playOnAwake on the next line comes too late for that first start.
        ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->playOnAwake = false;
        ps->emission.rateOverTime = 0.0f;
        // With automatic seeds off, randomSeed decides the sequence and the tests repeat.
        ps->useAutoRandomSeed = false;
        ps->randomSeed = 1234;
        return ps;
    }
    TestEngine t;
};

TEST_F(ParticleFixture, BurstAppearsAtPlay) {
    ParticleSystem* ps = Make();
    ps->emission.burstCount = 12;
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 12);
    ps->Play();   // already playing: no second burst
    EXPECT_EQ(ps->particleCount(), 12);
}

TEST_F(ParticleFixture, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    // The cycle is shorter than the lifetime, so emission ends at 0.5 s while the burst lives on
    // to 1 s.
    ps->duration = 0.5f;
    ps->startLifetime = 1.0f;
    ps->emission.burstCount = 5;
    ps->Play();
    // Quarter seconds are exact in binary, so the lifetime runs out on the fourth step exactly.
    for (int i = 0; i < 3; ++i) ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 5);
    // Three steps make 0.75 s, which leaves 1 - 0.75 = 0.25.
    EXPECT_FLOAT_EQ(ps->particles()[0].remainingLifetime, 0.25f);
    EXPECT_TRUE(ps->isPlaying());   // cycle over, particles still alive
    EXPECT_FALSE(ps->isEmitting());
    ps->Simulate(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleFixture, RateEmitsPerSecondAndLoopsBurstEachCycle) {
    ParticleSystem* ps = Make();
    ps->duration = 1.0f;
    // Longer than the whole test, so no particle dies and the count is the sum of all that were
    // emitted.
    ps->startLifetime = 100.0f;
    ps->emission.rateOverTime = 8.0f;
    ps->emission.burstCount = 3;
    ps->Play();
    for (int i = 0; i < 4; ++i) ps->Simulate(0.25f);
    // 3 at the start, 8 over the first second, 3 more as the second cycle starts.
    EXPECT_EQ(ps->particleCount(), 14);
    ps->Simulate(2.5f);   // one long step crosses two more cycle starts: 20 + 3 + 3
    EXPECT_EQ(ps->particleCount(), 40);
    // Time counts within the cycle: 1.0 + 2.5 = 3.5 s in total, which is 0.5 s into the fourth
    // cycle.
    EXPECT_FLOAT_EQ(ps->time(), 0.5f);
}

TEST_F(ParticleFixture, FractionalRateCarriesOver) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 100.0f;
    ps->duration = 100.0f;
    ps->emission.rateOverTime = 2.0f;
    ps->Play();
    ps->Simulate(0.25f);   // half a particle owed
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Simulate(0.25f);
    // The two halves, 2 * 0.25 each, add up to one whole particle; dropping the remainder each
    // step would never emit at this rate.
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(ParticleFixture, PausedTimeHoldsEveryParticle) {
    ParticleSystem* ps = Make();
    ps->startSpeed = 3.0f;
    ps->startLifetime = 2.0f;
    ps->emission.burstCount = 4;
    ps->emission.rateOverTime = 50.0f;
    ps->Play();
    t.Step(5);
    // A copy, because the system's own list changes as it runs.
    const std::vector<Particle> before = ps->particles();
    Time::timeScale = 0.0f;
    // Steps are 0.01 s, so with time running these 50 would emit 0.5 * 50 = 25 more particles.
    t.Step(50);
    ASSERT_EQ(ps->particleCount(), static_cast<int>(before.size()));
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ps->particles()[i].position, before[i].position);
        EXPECT_FLOAT_EQ(ps->particles()[i].remainingLifetime, before[i].remainingLifetime);
    }
    Time::timeScale = 1.0f;
    t.Step();
    // No particle has reached its 2 s lifetime, so the first entry is still the same one and must
    // have moved.
    EXPECT_NE(ps->particles()[0].position, before[0].position);
}

TEST_F(ParticleFixture, SameSeedRepeatsExactly) {
    // Each run makes a new system at the same place and returns a copy of its particles, so the
    // results can be compared after later runs.
    auto run = [&](uint32_t seed) {
        ParticleSystem* ps = Make({1, 2, 3});
        ps->randomSeed = seed;
        ps->shape.shapeType = ParticleSystemShapeType::Sphere;
        ps->emission.burstCount = 6;
        ps->emission.rateOverTime = 30.0f;
        ps->Play();
        for (int i = 0; i < 10; ++i) ps->Simulate(0.05f);
        return ps->particles();
    };
    const std::vector<Particle> a = run(99), b = run(99), c = run(100);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position.x, b[i].position.x);   // bit for bit
        EXPECT_EQ(a[i].velocity.z, b[i].velocity.z);
    }
    EXPECT_NE(a[0].position, c[0].position);
}

TEST_F(ParticleFixture, ReplayWithAFixedSeedRepeats) {
    ParticleSystem* ps = Make();
    ps->emission.burstCount = 3;
    ps->Play();
    const std::vector<Particle> first = ps->particles();
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    // Playing again restarts the random sequence from the seed. If it simply ran on, the second
    // burst would get later numbers and other velocities.
    ps->Play();
    ASSERT_EQ(ps->particleCount(), 3);
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(ps->particles()[i].velocity, first[i].velocity);

    ps->useAutoRandomSeed = true;   // now each play differs, yet runs still repeat
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->Play();
    EXPECT_NE(ps->particles()[0].velocity, first[0].velocity);
}

TEST_F(ParticleFixture, MaxParticlesCapsEmission) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 20;
    ps->emission.burstCount = 50;
    ps->Play();
    // The burst of 50 is cut to the room left, and the Emit below finds none.
    EXPECT_EQ(ps->particleCount(), 20);
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleFixture, StopEndsEmissionAndMayClear) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 10.0f;
    ps->emission.burstCount = 4;
    ps->emission.rateOverTime = 100.0f;
    ps->Play();
    ps->Stop();
    // After Stop this is false even with particles alive, unlike a cycle that ends by itself,
    // where it stays true until the last one dies.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());   // stopped emitting, particles live on
    ps->Simulate(0.5f);
    // At 100 per second, half a second of emission would have added 50, and the 10 s lifetime
    // keeps the first four alive.
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsAlive());
    ps->Emit(2);   // emitting by hand works while stopped
    EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(ParticleFixture, EndedOneShotDestroysItsObject) {
    ParticleSystem* ps = Make();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->startLifetime = 0.5f;
    ps->emission.burstCount = 3;
    ps->stopAction = ParticleSystemStopAction::Destroy;
    // The reference turns false once the object is destroyed. From then on ps points to nothing,
    // so the checks after the end go through obj and the render list.
    Ref<GameObject> obj = &ps->gameObject();
    ps->Play();
    t.Step(45);   // 0.45 s: the burst still lives
    EXPECT_TRUE(obj);
    // Now at 0.55 s, past both the 0.2 s cycle and the 0.5 s lifetime, so the stop action has run.
    t.Step(10);
    EXPECT_FALSE(obj);
    EXPECT_TRUE(RenderList::particleSystems().empty());
}

TEST_F(ParticleFixture, WorldParticlesStayWhereEmittedLocalOnesFollow) {
    for (auto space : {ParticleSystemSimulationSpace::World, ParticleSystemSimulationSpace::Local}) {
        ParticleSystem* ps = Make({5, 0, 0});
        ps->simulationSpace = space;
        // Without speed or radius the particle starts exactly at the system's origin, so only the
        // move of the object can part the two cases.
        ps->startSpeed = 0.0f;
        ps->shape.radius = 0.0f;
        ps->Emit(1);
        ps->transform().SetPosition({5, 10, 0});
        // Particles are stored in the space they are simulated in, so this matrix is needed to
        // compare both cases in world space.
        const Vector3 world = ps->simulationToWorldMatrix().MultiplyPoint3x4(ps->particles()[0].position);
        if (space == ParticleSystemSimulationSpace::World)
            EXPECT_EQ(world, Vector3(5, 0, 0));
        else
            EXPECT_EQ(world, Vector3(5, 10, 0));
    }
}

TEST_F(ParticleFixture, GravityPullsDown) {
    ParticleSystem* ps = Make();
    ps->simulationSpace = ParticleSystemSimulationSpace::World;
    ps->startSpeed = 0.0f;
    ps->shape.radius = 0.0f;
    ps->gravityModifier = 1.0f;
    // Emitted by hand without Play; the step below moves the particle all the same.
    ps->Emit(1);
    ps->Simulate(0.5f);
    EXPECT_NEAR(ps->particles()[0].velocity.y, -4.905f, 1e-5f);   // 9.81 x 0.5
    // The velocity is updated first: -4.905 * 0.5 = -2.4525. With the old velocity the particle
    // would not have moved.
    EXPECT_NEAR(ps->particles()[0].position.y, -2.4525f, 1e-5f);  // moved with the new velocity
}

TEST_F(ParticleFixture, ShapesBoundStartAndDirection) {
    ParticleSystem* cone = Make();
    cone->shape.shapeType = ParticleSystemShapeType::Cone;
    cone->shape.angle = 25.0f;
    cone->shape.radius = 0.5f;
    cone->startSpeed = 2.0f;
    // Emitted but never stepped, so positions are still the starting ones; 200 random samples test
    // the limits.
    cone->Emit(200);
    for (const Particle& p : cone->particles()) {
        EXPECT_LE(Vector3::Angle(p.velocity, Vector3::forward()), 25.0f + 1e-3f);
        EXPECT_NEAR(p.velocity.magnitude(), 2.0f, 1e-5f);
        EXPECT_LE(Vector2(p.position.x, p.position.y).magnitude(), 0.5f + 1e-5f);
        // The cone starts its particles on a flat disc across its axis, within the radius checked
        // above.
        EXPECT_EQ(p.position.z, 0.0f);
    }
    ParticleSystem* ball = Make();
    ball->shape.shapeType = ParticleSystemShapeType::Hemisphere;
    ball->shape.radius = 2.0f;
    ball->Emit(200);
    for (const Particle& p : ball->particles()) {
        EXPECT_LE(p.position.magnitude(), 2.0f + 1e-5f);
        // The half ball opens towards +z, for the starting place as well as for the direction.
        EXPECT_GE(p.position.z, 0.0f);
        EXPECT_GE(p.velocity.z, 0.0f);
    }
}

TEST_F(ParticleFixture, ColourAndSizeChangeOverLifetime) {
    ParticleSystem* ps = Make();
    ps->startLifetime = 2.0f;
    ps->startSize = 2.0f;
    ps->startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    ps->colorOverLifetime.enabled = true;   // fades from opaque to clear
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.start = 1.0f;
    ps->sizeOverLifetime.end = 0.0f;
    ps->Emit(1);
    ps->Simulate(1.0f);   // half its life
    const Particle& p = ps->particles()[0];
    EXPECT_FLOAT_EQ(p.normalizedAge(), 0.5f);
    // Alpha fades from 1 to 0 and is halfway. Green keeps its starting 0.5, and the size is 2 *
    // 0.5 = 1, since the curve scales the starting size.
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    EXPECT_FLOAT_EQ(p.color.g, 0.5f);
    EXPECT_FLOAT_EQ(p.size, 1.0f);
}

TEST(ParticleSystem, PlaysOnAwakeAndIsListed) {
    TestEngine t;
    GameObject* g = t.scene().CreateObject("sparkles");
    auto* ps = g->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    ASSERT_EQ(RenderList::particleSystems().size(), 1u);
    EXPECT_EQ(RenderList::particleSystems()[0], ps);
    g->SetActive(false);
    EXPECT_TRUE(RenderList::particleSystems().empty());
}

TEST(ParticleRandom, SeedFixesTheSequenceAndValuesStayInRange) {
    ParticleRandom a(5), b(5), c(6);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const float va = a.Value();
        EXPECT_EQ(va, b.Value());
        if (va != c.Value()) differs = true;
        EXPECT_GE(va, 0.0f);
        EXPECT_LE(va, 1.0f);
        EXPECT_NEAR(a.OnUnitSphere().magnitude(), 1.0f, 1e-5f);
        // The results are not needed, but b and c must use up the same numbers as a. Without these
        // calls b would fall behind a and the comparison would fail from the second round on.
        b.OnUnitSphere();
        c.OnUnitSphere();
    }
    // One difference in 1000 rounds is enough, as two sequences may agree on a single value by
    // chance.
    EXPECT_TRUE(differs);
    ParticleRandom zero(0);
    EXPECT_NE(zero.NextUInt(), 0u);   // a zero seed still runs
}

}  // namespace
