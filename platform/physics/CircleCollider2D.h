// CircleCollider2D.h -- a disc in the x/y plane; its radius grows with the larger of x/y scale.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"

class CircleCollider2D : public Collider2D {
public:
    Vector2 offset;         // local space
    float radius = 0.5f;    // local units

    WorldShape2D worldShape() const override;
};
