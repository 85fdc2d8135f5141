// CapsuleCollider.cpp -- the capsule in world space.
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

WorldShape CapsuleCollider::worldShape() const {
    const Transform& t = transform();
    const int dir = direction >= 0 && direction <= 2 ? direction : 1;
    Vector3 s = t.lossyScale();
    Vector3 local_axis;
    local_axis[dir] = 1.0f;
    float r = std::fabs(radius) * std::fmax(std::fabs(s[(dir + 1) % 3]), std::fabs(s[(dir + 2) % 3]));
    float h = std::fabs(height * s[dir]);
    // A capsule shorter than its diameter is a sphere.
    float half_core = std::fmax(0.0f, h * 0.5f - r);
    Vector3 c = t.TransformPoint(center);
    Vector3 along = t.rotation() * local_axis * half_core;
    return WorldShape::Capsule(c - along, c + along, r);
}
