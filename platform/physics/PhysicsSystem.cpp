// PhysicsSystem.cpp -- registration, body integration and the trigger reports.
#include "platform/physics/PhysicsSystem.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Runs the physics step over registered bodies and two trigger worlds. Bodies are integrated
// first, so the trigger search then reads the places they have just moved to. The pointer below
// names the current system: a constructor saves the former value and takes its place, and the
// destructor puts the saved value back if it is still the current one.
PhysicsSystem* g_physics = nullptr;
}

PhysicsSystem::PhysicsSystem() : previous_(g_physics) {
    g_physics = this;
    AdoptSceneMembers();
}

PhysicsSystem::~PhysicsSystem() {
    world3d_.DetachAll();
    world2d_.DetachAll();
    // Clearing the back pointers turns a later Rigidbody::OnDisable into a no-op instead of a call
    // into a destroyed system.
    for (Rigidbody* b : bodies_) {
        b->system_ = nullptr;
        b->slot_ = -1;
    }
    bodies_.clear();
    if (g_physics == this) g_physics = previous_;
}

PhysicsSystem* PhysicsSystem::Current() { return g_physics; }

void PhysicsSystem::AdoptSceneMembers() {
    if (!Scene::HasCurrent()) return;
    Scene::Current().ForEachActiveComponent([this](Component& c) {
        // Disabled components are skipped here and join through their own OnEnable.
        if (!c.enabled()) return;
        if (auto* col = dynamic_cast<Collider*>(&c)) Add(*col);
        else if (auto* col2 = dynamic_cast<Collider2D*>(&c)) Add(*col2);
        else if (auto* body = dynamic_cast<Rigidbody*>(&c)) AddBody(*body);
    });
}

void PhysicsSystem::Add(Collider& c) { world3d_.Add(c); }
void PhysicsSystem::Add(Collider2D& c) { world2d_.Add(c); }
bool PhysicsSystem::Touching(const Collider& a, const Collider& b) const { return world3d_.Touching(a, b); }
bool PhysicsSystem::Touching(const Collider2D& a, const Collider2D& b) const { return world2d_.Touching(a, b); }

void PhysicsSystem::AddBody(Rigidbody& body) {
    if (body.system_ == this) return;
    // Leaving the old system first keeps a body in one list at most, so slot_ has one meaning.
    if (body.system_) body.system_->RemoveBody(body);
    body.system_ = this;
    body.slot_ = static_cast<int32_t>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsSystem::RemoveBody(Rigidbody& body) {
    if (body.system_ != this) return;
    const size_t slot = static_cast<size_t>(body.slot_);
    Rigidbody* last = bodies_.back();
    // Removal in constant time: the last body fills the gap. With four bodies, removing slot 1
    // moves the body of slot 3 there, so list order is not kept. If the body is itself the last,
    // it gets its own slot back, which is why its fields are reset afterwards.
    bodies_[slot] = last;
    last->slot_ = static_cast<int32_t>(slot);
    bodies_.pop_back();
    body.system_ = nullptr;
    body.slot_ = -1;
}

void PhysicsSystem::FixedStep() {
    Simulate(Time::fixedDeltaTime);
    ReportTriggers();
}

void PhysicsSystem::Simulate(float dt) {
    for (Rigidbody* b : bodies_) b->Integrate(dt, gravity);
}

void PhysicsSystem::ReportTriggers() {
    world3d_.Step();
    // The 2D search starts after the 3D callbacks have run, so it sees whatever they moved.
    world2d_.Step();
}
