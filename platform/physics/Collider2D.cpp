// Collider2D.cpp -- joining and leaving the 2D physics world.
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

// Joins the current physics system on enable and leaves the remembered world on disable, skipping
// either step when there is none. Bounds are rebuilt from the live shape on each call.
void Collider2D::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Add(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->Remove(*this);
}

Rigidbody* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider2D::bounds() const {
    WorldShape2D s = worldShape();
    float z = transform().position().z;
    Bounds b;
    // Both corners share the same z, so the box has zero depth and intersects another flat box
    // only at equal z.
    b.SetMinMax(Vector3(s.lo.x, s.lo.y, z), Vector3(s.hi.x, s.hi.y, z));
    return b;
}
