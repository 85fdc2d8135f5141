// SphereCollider.cpp -- the sphere in world space.
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

// Moves the centre through the full transform and scales the radius by the largest absolute scale,
// so a radius of 0.5 under scale (1, -3, 2) becomes 1.5.
WorldShape SphereCollider::worldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    float scale = std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
    return WorldShape::Sphere(t.TransformPoint(center), std::fabs(radius) * scale);
}
