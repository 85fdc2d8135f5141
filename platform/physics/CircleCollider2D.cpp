// CircleCollider2D.cpp -- the disc in world space.
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

// Builds the world-space disc from the current transform, dropping z and keeping it round under
// uneven scale: radius 0.5 at scale (2, -3) becomes 1.5.
WorldShape2D CircleCollider2D::worldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    Vector3 c = t.TransformPoint(Vector3(offset));
    return WorldShape2D::Circle(Vector2(c.x, c.y), std::fabs(radius) * std::fmax(std::fabs(s.x), std::fabs(s.y)));
}
