// BoxCollider.cpp -- the oriented box in world space.
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/Transform.h"

// Turns the local box into a world-space one from the transform's current position, rotation and
// scale, keeping the axes unit length and putting the scale into the half sizes.
WorldShape BoxCollider::worldShape() const {
    const Transform& t = transform();
    Quaternion q = t.rotation();
    Vector3 s = t.lossyScale();
    const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    // A mirrored object has negative scale, but half sizes must not be: size 2 at scale -3 gives
    // 3.
    Vector3 half(std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f);
    return WorldShape::Box(t.TransformPoint(center), axes, half);
}
