// WorldShape.cpp -- building world-space volumes and their bounds.
#include "platform/physics/WorldShape.h"

#include <cmath>

// Builds sphere, box and capsule volumes, each with a world-aligned box around it in lo and hi.
// Each factory starts from a default WorldShape and fills in its own kind's members, so the other
// kinds' members keep their defaults.
WorldShape WorldShape::Sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    Vector3 r(radius, radius, radius);
    s.lo = center - r;
    s.hi = center + r;
    return s;
}

WorldShape WorldShape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
    s.half = half;
    // Extent on each world axis: the box's half sizes projected onto it.
    Vector3 e;
    // Absolute values stop opposite axis signs from cancelling: with half sizes of 1 and a 45
    // degree turn about y, e.x is 0.707 + 0.707 = 1.414.
    for (int w = 0; w < 3; ++w)
        e[w] = std::fabs(axes[0][w]) * half.x + std::fabs(axes[1][w]) * half.y + std::fabs(axes[2][w]) * half.z;
    s.lo = center - e;
    s.hi = center + e;
    return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Capsule;
    s.center = (a + b) * 0.5f;
    s.a = a;
    s.b = b;
    s.radius = radius;
    Vector3 r(radius, radius, radius);
    s.lo = Vector3::Min(a, b) - r;
    s.hi = Vector3::Max(a, b) + r;
    return s;
}
