// BoxCollider2D.cpp -- the rectangle in world space.
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/core/Transform.h"

WorldShape2D BoxCollider2D::worldShape() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    Vector3 c = t.TransformPoint(Vector3(offset));
    // Only the turn about z counts; a rectangle seen edge-on keeps the unturned axes.
    Vector2 x = static_cast<Vector2>(t.rotation() * Vector3::right()).normalized();
    if (x == Vector2()) x = Vector2::right();
    const Vector2 axes[2] = {x, Vector2(-x.y, x.x)};
    Vector2 half(std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f);
    return WorldShape2D::Rect(Vector2(c.x, c.y), axes, half);
}
