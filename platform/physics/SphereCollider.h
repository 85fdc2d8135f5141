// SphereCollider.h -- a ball-shaped volume; its radius grows with the largest scale axis.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

class SphereCollider : public Collider {
public:
    Vector3 center;         // local space
    float radius = 0.5f;    // local units

    WorldShape worldShape() const override;
};
