// ShapeOverlap2D.cpp -- the narrow phase of the 2D trigger search.
#include "platform/physics/ShapeOverlap2D.h"

#include <cmath>

namespace ShapeOverlap2D {

namespace {

// Half the width of the rectangle's shadow on the unit axis n.
float Reach(const WorldShape2D& r, Vector2 n) {
    // For half sizes (2, 1) and an axis at 45 degrees to both sides, the reach is about 0.707 · 2
    // + 0.707 · 1 = 2.12. The absolute values make the direction of the axes irrelevant.
    return std::fabs(Vector2::Dot(r.axis[0], n)) * r.half.x + std::fabs(Vector2::Dot(r.axis[1], n)) * r.half.y;
}

}  // namespace

bool RectRect(const WorldShape2D& s, const WorldShape2D& t) {
    Vector2 d = t.center - s.center;
    // If two rectangles are apart, a gap shows along one of these normals, so no other direction
    // needs testing.
    const Vector2 axes[4] = {s.axis[0], s.axis[1], t.axis[0], t.axis[1]};
    for (Vector2 n : axes)
        if (std::fabs(Vector2::Dot(d, n)) > Reach(s, n) + Reach(t, n)) return false;
    return true;
}

bool RectCircle(const WorldShape2D& rect, const WorldShape2D& circle) {
    Vector2 d = circle.center - rect.center;
    float sum = 0.0f;
    for (int i = 0; i < 2; ++i) {
        float along = Vector2::Dot(d, rect.axis[i]);
        // How far the circle's centre lies beyond the sides on this axis. For half sizes (2, 1)
        // and an offset of (4, 2) the sum is 2² + 1² = 5, so radius 2 misses and radius 2.5 meets.
        float excess = std::fabs(along) - (i == 0 ? rect.half.x : rect.half.y);
        if (excess > 0.0f) sum += excess * excess;
    }
    return sum <= circle.radius * circle.radius;
}

bool CircleCircle(const WorldShape2D& s, const WorldShape2D& t) {
    float r = s.radius + t.radius;
    return (s.center - t.center).sqrMagnitude() <= r * r;
}

bool Overlaps(const WorldShape2D& s, const WorldShape2D& t) {
    if (s.kind == Shape2DKind::Rect)
        return t.kind == Shape2DKind::Rect ? RectRect(s, t) : RectCircle(s, t);
    // RectCircle expects the rectangle first, hence the swap.
    return t.kind == Shape2DKind::Rect ? RectCircle(t, s) : CircleCircle(s, t);
}

}  // namespace ShapeOverlap2D
