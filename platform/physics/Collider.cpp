// Collider.cpp -- joining and leaving the physics world.
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

// Ties a collider's membership in the physics world to its enabled state, and reads its world box
// from the shape computed at the time of the call. Without a current system, enabling does
// nothing.
void Collider::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Add(*this);
}

void Collider::OnDisable() {
    // Leaves through the world it joined, not through whichever system is current now.
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    WorldShape s = worldShape();
    Bounds b;
    b.SetMinMax(s.lo, s.hi);
    return b;
}
