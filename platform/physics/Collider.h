// Collider.h -- base of the 3D trigger volumes: trigger flag, owning body, world bounds.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/physics/WorldShape.h"

class Rigidbody;
struct Trigger3D;
template <class Traits> class TriggerWorld;

// A collider takes part in the physics world while it is enabled and its object is active:
// it joins the running PhysicsSystem in OnEnable and leaves it in OnDisable. Leaving reports
// no exit to anyone; joining again inside a volume reports a fresh enter.
// Two colliders meet only when at least one is a trigger; there is no collision response.
class Collider : public Component {
public:
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    // The body that moves this collider: on its object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space axis-aligned box around the volume.
    Bounds bounds() const;
    // The volume in world space, from the transform as it is now.
    virtual WorldShape worldShape() const = 0;
    // True while the collider is part of a running physics world.
    bool inPhysicsWorld() const { return world_ != nullptr; }

private:
    template <class Traits> friend class TriggerWorld;
    TriggerWorld<Trigger3D>* world_ = nullptr;
    uint32_t serial_ = 0;   // changes at every joining, so stale contacts are told apart
    int32_t slot_ = -1;
};
