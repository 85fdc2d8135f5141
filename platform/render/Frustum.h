// Frustum.h -- the six planes of a camera's view volume, for box-inside tests.
#pragma once

#include <array>

#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

class Camera;

class Frustum {
public:
    // Points p with Dot(normal, p) + distance >= 0 lie on the inner side.
    struct Plane {
        Vector3 normal;
        float distance = 0.0f;
        float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    };
    enum Side { Left, Right, Bottom, Top, Near, Far };

    // The camera's volume in world space, from its transform, projection, clip planes and aspect.
    static Frustum FromCamera(const Camera& camera);

    // True when the box is at least partly inside (a box that straddles a plane counts as
    // inside). Conservative: a box just outside a corner of the volume may also count.
    bool Intersects(const Bounds& box) const;
    bool Contains(Vector3 p) const;

    const std::array<Plane, 6>& planes() const { return planes_; }

private:
    std::array<Plane, 6> planes_{};
};
