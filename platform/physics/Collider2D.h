// Collider2D.h -- base of the 2D trigger areas in the x/y plane (screen and canvas items).
#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/physics/WorldShape2D.h"

class Rigidbody;
struct Trigger2D;
template <class Traits> class TriggerWorld;

// The same life as Collider, in a world of its own: 2D areas meet only 2D areas, and the
// reports are the 2D callbacks. The area lies in the x/y plane of the world; z is ignored.
class Collider2D : public Component {
public:
    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

    // The body that moves this collider: on its object or the nearest parent, or null.
    Rigidbody* attachedRigidbody() const;
    // World-space bounds; z is the object's own z with no depth.
    Bounds bounds() const;
    virtual WorldShape2D worldShape() const = 0;
    bool inPhysicsWorld() const { return world_ != nullptr; }

private:
    template <class Traits> friend class TriggerWorld;
    TriggerWorld<Trigger2D>* world_ = nullptr;
    uint32_t serial_ = 0;
    int32_t slot_ = -1;
};
