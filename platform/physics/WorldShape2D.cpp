// WorldShape2D.cpp -- building world-space areas and their bounds.
#include "platform/physics/WorldShape2D.h"

#include <cmath>

// Builds rectangle and circle areas in the x/y plane, each with axis-aligned bounds stored beside
// the exact shape.
WorldShape2D WorldShape2D::Rect(Vector2 center, const Vector2 (&axes)[2], Vector2 half) {
    WorldShape2D s;
    s.kind = Shape2DKind::Rect;
    s.center = center;
    s.axis[0] = axes[0];
    s.axis[1] = axes[1];
    s.half = half;
    // Half sizes (2, 1) turned by 45 degrees give 0.707 * 2 + 0.707 * 1 = 2.12 on both world axes.
    Vector2 e(std::fabs(axes[0].x) * half.x + std::fabs(axes[1].x) * half.y,
              std::fabs(axes[0].y) * half.x + std::fabs(axes[1].y) * half.y);
    s.lo = center - e;
    s.hi = center + e;
    return s;
}

WorldShape2D WorldShape2D::Circle(Vector2 center, float radius) {
    WorldShape2D s;
    s.kind = Shape2DKind::Circle;
    s.center = center;
    s.radius = radius;
    s.lo = center - Vector2(radius, radius);
    s.hi = center + Vector2(radius, radius);
    return s;
}
