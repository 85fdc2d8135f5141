// ParticleSystem.h -- camera-facing particle effects: emission, bursts, lifetime, simulation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleRandom.h"

class Material;

// Where particles live once emitted: Local moves them with the system's transform, World leaves
// them where they were emitted.
enum class ParticleSystemSimulationSpace { Local, World };
// Where particles start and which way they fly, in the system's own space.
enum class ParticleSystemShapeType {
    Sphere,       // anywhere in a ball of `radius`, flying outward
    Hemisphere,   // the +z half of that ball
    Cone,         // from a disk of `radius` across +z, spreading up to `angle` degrees from +z
};
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };
// What happens to the object once a played system has ended and its last particle is gone.
enum class ParticleSystemStopAction { None, Disable, Destroy };

// One live particle. Positions and velocities are in the simulation space (see
// ParticleSystem::simulationToWorldMatrix()); sizes in world units; lifetimes in seconds.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 1.0f;
    float size = 1.0f;
    Color startColor = Color::white();
    Color color = Color::white();
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;

    float age() const { return startLifetime - remainingLifetime; }
    // 0 when emitted, 1 at the end of its life.
    float normalizedAge() const { return startLifetime > 0.0f ? age() / startLifetime : 1.0f; }
};

// Simulated in scaled time during the per-frame callbacks of its component (so a time scale of 0
// holds every particle still); drawn by the window as billboards with `material`.
//
// A cycle lasts `duration` seconds: at its start `emission.burstCount` particles appear at once,
// and during it `emission.rateOverTime` per second. A looping system starts a new cycle at the
// end of each; a non-looping one stops emitting, and stops playing once its last particle dies.
class ParticleSystem : public Component {
public:
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;   // particles per second
        int burstCount = 0;           // particles at the start of each cycle
    };
    struct ShapeModule {
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        float angle = 25.0f;          // cone spread in degrees, clamped to [0, 89]
    };
    // Multipliers over a particle's life, from `start` at emission to `end` at death.
    struct ColorOverLifetime {
        bool enabled = false;
        Color start = Color::white();
        Color end = Color(1.0f, 1.0f, 1.0f, 0.0f);
    };
    struct SizeOverLifetime {
        bool enabled = false;
        float start = 1.0f;
        float end = 1.0f;
    };

    ~ParticleSystem() override;

    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    // Times the world's gravity (9.81 down) pulling on every particle.
    float gravityModifier = 0.0f;
    // Emission waits while this many particles are alive.
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetime colorOverLifetime;
    SizeOverLifetime sizeOverLifetime;
    // With useAutoRandomSeed false every Play() reseeds with randomSeed, so a replay repeats
    // exactly; otherwise each Play() takes a seed made from the instance id and the play count,
    // which still repeats from run to run.
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

    std::shared_ptr<Material> material;

    // Starts a cycle (and its burst) unless already playing; particles still alive from before
    // stay.
    void Play();
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every live particle.
    void Clear();
    // Emits `count` particles now, playing or not, as far as maxParticles allows.
    void Emit(int count);
    // Advances by `seconds` (negative counts as 0): ages, moves and removes particles, then emits.
    void Simulate(float seconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    // Playing or with particles left.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Takes particle positions to world space: the transform for Local, identity for World.
    Matrix4x4 simulationToWorldMatrix() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    friend class RenderList;

    void EmitOne();
    void Finish();

    std::vector<Particle> particles_;
    ParticleRandom random_;
    float time_ = 0.0f;
    float emission_carry_ = 0.0f;   // fraction of a particle owed to the next step
    uint32_t play_count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool ended_pending_ = false;    // played and not yet ended: stopAction still owed
    int render_slot_ = -1;
};
