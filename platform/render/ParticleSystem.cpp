// ParticleSystem.cpp -- emission, bursts, ageing and movement of particles.
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderList.h"

namespace {
// Steps a particle effect through its life. Play() reseeds the generator, resets the clock and
// fires the first burst; Update() then drives Simulate(), which ages and moves old particles,
// emits new ones and checks whether the effect is over. Three flags track this because in a
// one-shot effect emission ends first, playing ends with the last particle, and the stop action is
// paid once after that. Membership in RenderList follows OnEnable and OnDisable, with the
// destructor as a last removal.
constexpr float kGravity = 9.81f;
// Shortest cycle of a looping system, so that a zero duration cannot spin a step forever.
constexpr float kMinLoopDuration = 0.01f;

uint32_t MixSeed(uint64_t id, uint32_t plays) {
    // Successive plays of one instance differ by just 1 here; the shifts and the second multiply
    // drive their seeds apart.
    uint64_t z = id * 0x9E3779B97F4A7C15ull + plays;
    z ^= z >> 29;
    z *= 0xBF58476D1CE4E5B9ull;
    return static_cast<uint32_t>(z ^ (z >> 32));
}
}  // namespace

ParticleSystem::~ParticleSystem() { RenderList::Remove(this); }

void ParticleSystem::OnEnable() {
    RenderList::Add(this);
    if (playOnAwake) {
        // Waking again starts the effect afresh, as when it was first made.
        Clear();
        // OnDisable leaves playing_ as it was, so after a disable in mid-play Play() would
        // otherwise return at its first line.
        playing_ = false;
        Play();
    }
}

void ParticleSystem::OnDisable() { RenderList::Remove(this); }

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Play() {
    if (playing_) return;
    ++play_count_;
    // Seeding has to come before the burst below, which already draws from random_; otherwise a
    // fixed seed would not repeat the first particles.
    random_.Seed(useAutoRandomSeed ? MixSeed(GetInstanceID(), play_count_) : randomSeed);
    playing_ = true;
    emitting_ = true;
    ended_pending_ = true;
    time_ = 0.0f;
    emission_carry_ = 0.0f;
    if (emission.enabled) Emit(emission.burstCount);
}

void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    const bool was_alive = IsAlive();
    playing_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
    // Particles still in flight leave the stop action to a later Simulate(); after a clear there
    // is nothing to wait for, so it is paid here.
    if (was_alive && ended_pending_ && particles_.empty()) Finish();
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        // Tested before each particle: with 990 alive and a limit of 1000, a burst of 30 emits 10
        // and drops the other 20.
        if (static_cast<int>(particles_.size()) >= maxParticles || startLifetime <= 0.0f) return;
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    Vector3 pos, dir;
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            dir = random_.OnUnitSphere();
            // The start point lies on the line of flight, which makes the particle fly outward;
            // the cube root fills the volume evenly instead of crowding the centre.
            pos = dir * (std::cbrt(random_.Value()) * shape.radius);
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) {
                dir.z = std::fabs(dir.z);
                pos.z = std::fabs(pos.z);
            }
            break;
        }
        case ParticleSystemShapeType::Cone: {
            const Vector3 disk = random_.InsideUnitCircle();
            // The tangent grows without bound towards 90 degrees, hence the cap. At 45 degrees the
            // spread is 1, so the rim point (1, 0) flies along (1, 0, 1), while the centre flies
            // straight along +z.
            const float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
            dir = Vector3(disk.x * spread, disk.y * spread, 1.0f).normalized();
            pos = disk * shape.radius;
            break;
        }
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * startSpeed;
    if (simulationSpace == ParticleSystemSimulationSpace::World) {
        // World particles take the transform once, at birth, so later moves of the system do not
        // drag them along.
        p.position = transform().TransformPoint(pos);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    p.startSize = p.size = startSize;
    p.startColor = p.color = startColor;
    p.startLifetime = p.remainingLifetime = startLifetime;
    if (sizeOverLifetime.enabled) p.size = startSize * sizeOverLifetime.start;
    if (colorOverLifetime.enabled) p.color = startColor * colorOverLifetime.start;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0.0f)) return;   // also refuses NaN

    // Existing particles age, die and move.
    std::erase_if(particles_, [seconds](Particle& p) {
        p.remainingLifetime -= seconds;
        return p.remainingLifetime <= 0.0f;
    });
    Vector3 gravity = Vector3::down() * (kGravity * gravityModifier);
    // Local velocities are in the system's axes, so gravity is turned into them; otherwise a
    // tilted system would make its particles fall sideways.
    if (simulationSpace == ParticleSystemSimulationSpace::Local && gravityModifier != 0.0f)
        gravity = transform().InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        const float t = p.normalizedAge();
        p.size = sizeOverLifetime.enabled ? p.startSize * Mathf::LerpUnclamped(sizeOverLifetime.start, sizeOverLifetime.end, t)
                                          : p.startSize;
        p.color = colorOverLifetime.enabled ? p.startColor * Color::Lerp(colorOverLifetime.start, colorOverLifetime.end, t)
                                            : p.startColor;
    }

    // New particles, cycle by cycle.
    float left = seconds;
    const float cycle = loop ? std::max(duration, kMinLoopDuration) : duration;
    while (emitting_ && left > 0.0f) {
        // A long step is cut at cycle ends. With duration 1, time 0.75, rate 10 and 0.5 seconds
        // left, the first pass emits 2 and carries 0.5; a loop then restarts with its burst, and
        // the last 0.25 seconds bring the carry to 3 more particles.
        const float to_end = std::max(0.0f, cycle - time_);
        const bool reaches_end = left >= to_end;
        const float step = reaches_end ? to_end : left;
        if (emission.enabled && emission.rateOverTime > 0.0f) {
            emission_carry_ += emission.rateOverTime * step;
            const int n = static_cast<int>(std::floor(emission_carry_));
            // Whole particles leave the carry even when Emit() refuses them at the limit, so no
            // backlog bursts out once there is room.
            emission_carry_ -= static_cast<float>(n);
            Emit(n);
        }
        left -= step;
        if (!reaches_end) {
            time_ += step;
            break;
        }
        if (loop) {
            time_ = 0.0f;
            if (emission.enabled) Emit(emission.burstCount);
        } else {
            time_ = std::max(0.0f, duration);
            emitting_ = false;
        }
    }

    // Checked after emission, so a particle born in this step keeps the system playing.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (ended_pending_ && !playing_ && particles_.empty()) Finish();
}

void ParticleSystem::Finish() {
    ended_pending_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None: break;
        case ParticleSystemStopAction::Disable: gameObject().SetActive(false); break;
        case ParticleSystemStopAction::Destroy: Component::Destroy(&gameObject()); break;
    }
}

Matrix4x4 ParticleSystem::simulationToWorldMatrix() const {
    if (simulationSpace == ParticleSystemSimulationSpace::World) return Matrix4x4::identity();
    return transform().localToWorldMatrix();
}
