// TriggerTraits.cpp -- shapes, tests and callbacks of the two trigger worlds.
#include "platform/physics/TriggerTraits.h"

#include "platform/core/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/physics/ShapeOverlap2D.h"

// Connects the generic trigger search to the colliders, the exact overlap tests and the component
// callbacks, once for volumes and once for areas. TriggerWorld resolves every member's shape at
// the start of its step, asks Overlap about pairs left by its sweep, then passes Enter, Stay and
// Exit as function pointers, so their signatures must match its Callback type.
Trigger3D::Shape Trigger3D::ShapeOf(const Collider& c) { return c.worldShape(); }
bool Trigger3D::Overlap(const Shape& s, const Shape& t) { return ShapeOverlap::Overlaps(s, t); }
bool Trigger3D::IsTrigger(const Collider& c) { return c.isTrigger; }
// The search asks for this only after a pair's shapes overlap; exit reports ask again.
Rigidbody* Trigger3D::Body(const Collider& c) { return c.attachedRigidbody(); }
void Trigger3D::Enter(Component& receiver, Collider& other) { receiver.OnTriggerEnter(other); }
void Trigger3D::Stay(Component& receiver, Collider& other) { receiver.OnTriggerStay(other); }
void Trigger3D::Exit(Component& receiver, Collider& other) { receiver.OnTriggerExit(other); }

// The areas mirror the volumes but call the callbacks ending in 2D, so a component can answer the
// two worlds separately.
Trigger2D::Shape Trigger2D::ShapeOf(const Collider2D& c) { return c.worldShape(); }
bool Trigger2D::Overlap(const Shape& s, const Shape& t) { return ShapeOverlap2D::Overlaps(s, t); }
bool Trigger2D::IsTrigger(const Collider2D& c) { return c.isTrigger; }
Rigidbody* Trigger2D::Body(const Collider2D& c) { return c.attachedRigidbody(); }
void Trigger2D::Enter(Component& receiver, Collider2D& other) { receiver.OnTriggerEnter2D(other); }
void Trigger2D::Stay(Component& receiver, Collider2D& other) { receiver.OnTriggerStay2D(other); }
void Trigger2D::Exit(Component& receiver, Collider2D& other) { receiver.OnTriggerExit2D(other); }
