// BoxCollider2D.h -- a rectangle in the x/y plane, turned with its object about z.
#pragma once

#include "platform/math/Vector2.h"
#include "platform/physics/Collider2D.h"

class BoxCollider2D : public Collider2D {
public:
    Vector2 offset;                  // local space
    Vector2 size = Vector2::one();   // full local size

    WorldShape2D worldShape() const override;
};
