// PhysicsSystem.h -- the physics step: moves rigid bodies, then reports trigger contacts.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/math/Vector3.h"
#include "platform/physics/TriggerTraits.h"
#include "platform/physics/TriggerWorld.h"

class Collider;
class Collider2D;
class Rigidbody;

// Add one to the engine (Engine::AddSystem) before the scene that uses physics is loaded.
// Colliders and bodies join it in their OnEnable; at construction it also takes in every
// enabled one already in the current scene. One physics step, run after the components'
// fixed-step callbacks of each fixed step:
//   1. every awake, non-kinematic body is integrated (Rigidbody::Integrate);
//   2. the 3D volumes report their trigger exits, enters, stays (see TriggerWorld);
//   3. the 2D areas do the same with the 2D callbacks.
class PhysicsSystem : public EngineSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The most recently made system still alive, or null.
    static PhysicsSystem* Current();

    Vector3 gravity{0.0f, -9.81f, 0.0f};   // units per second²

    void FixedStep() override;
    // The two halves of a step, for tests and benchmarks.
    void Simulate(float dt);
    void ReportTriggers();

    void Add(Collider& c);
    void Add(Collider2D& c);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

    size_t colliderCount() const { return world3d_.size(); }
    size_t collider2DCount() const { return world2d_.size(); }
    size_t bodyCount() const { return bodies_.size(); }
    size_t contactCount() const { return world3d_.contactCount(); }
    size_t contact2DCount() const { return world2d_.contactCount(); }
    // Whether the two touched at the last step (and both are still in the world).
    bool Touching(const Collider& a, const Collider& b) const;
    bool Touching(const Collider2D& a, const Collider2D& b) const;

private:
    void AdoptSceneMembers();

    TriggerWorld<Trigger3D> world3d_;
    TriggerWorld<Trigger2D> world2d_;
    std::vector<Rigidbody*> bodies_;
    PhysicsSystem* previous_ = nullptr;
};
