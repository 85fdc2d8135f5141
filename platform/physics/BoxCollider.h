// BoxCollider.h -- a box-shaped volume, turned with its object and sized by its lossy scale.
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 center;                  // local space
    Vector3 size = Vector3::one();   // full local size

    WorldShape worldShape() const override;
};
