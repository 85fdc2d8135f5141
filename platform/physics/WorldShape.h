// WorldShape.h -- a 3D trigger volume resolved into world space for one physics step.
#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"

enum class ShapeKind : uint8_t { Sphere, Box, Capsule };

// Only the members of the shape's kind are meaningful; `lo`/`hi` bound every kind.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;                 // sphere and box centre, capsule mid-point
    Vector3 axis[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};   // box: unit axes
    Vector3 half;                   // box: half sizes along axis[0..2]
    Vector3 a, b;                   // capsule: end points of the core segment
    float radius = 0.0f;            // sphere and capsule
    Vector3 lo, hi;                 // world axis-aligned bounds

    static WorldShape Sphere(Vector3 center, float radius);
    // `axes` must be orthonormal; `half` holds non-negative half sizes.
    static WorldShape Box(Vector3 center, const Vector3 (&axes)[3], Vector3 half);
    static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
};
