// TriggerTraits.h -- what the trigger search needs to know of 3D volumes and of 2D areas.
#pragma once

#include "platform/physics/WorldShape.h"
#include "platform/physics/WorldShape2D.h"

// Describes the two kinds of collider to the TriggerWorld template, which takes one of these
// structs as its parameter and so shares one search between them. The functions are static and
// chosen at compile time. Forward declarations suffice because these classes appear only as
// references and pointers.
class Collider;
class Collider2D;
class Component;
class Rigidbody;

struct Trigger3D {
    using ColliderType = Collider;
    using Shape = WorldShape;
    static Shape ShapeOf(const Collider& c);
    static bool Overlap(const Shape& s, const Shape& t);
    // The sweep sorts along x and uses these depth bounds, with those of y, to reject pairs before
    // the exact test.
    static float LoZ(const Shape& s) { return s.lo.z; }
    static float HiZ(const Shape& s) { return s.hi.z; }
    static bool IsTrigger(const Collider& c);
    static Rigidbody* Body(const Collider& c);
    static void Enter(Component& receiver, Collider& other);
    static void Stay(Component& receiver, Collider& other);
    static void Exit(Component& receiver, Collider& other);
};

struct Trigger2D {
    using ColliderType = Collider2D;
    using Shape = WorldShape2D;
    static Shape ShapeOf(const Collider2D& c);
    static bool Overlap(const Shape& s, const Shape& t);
    // Equal bounds keep the shared depth check from rejecting a pair, as 0 > 0 is false.
    static float LoZ(const Shape&) { return 0.0f; }   // areas have no depth
    static float HiZ(const Shape&) { return 0.0f; }
    static bool IsTrigger(const Collider2D& c);
    static Rigidbody* Body(const Collider2D& c);
    static void Enter(Component& receiver, Collider2D& other);
    static void Stay(Component& receiver, Collider2D& other);
    static void Exit(Component& receiver, Collider2D& other);
};
