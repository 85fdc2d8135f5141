// WorldShape2D.h -- a 2D trigger area (x/y plane) resolved into world space for one step.
#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

enum class Shape2DKind : uint8_t { Rect, Circle };

struct WorldShape2D {
    Shape2DKind kind = Shape2DKind::Rect;
    Vector2 center;
    Vector2 axis[2] = {Vector2::right(), Vector2::up()};   // rect: unit axes
    Vector2 half;                                          // rect: half sizes along axis[0..1]
    float radius = 0.0f;                                   // circle
    Vector2 lo, hi;                                        // world axis-aligned bounds

    // `axes` must be orthonormal; `half` holds non-negative half sizes.
    static WorldShape2D Rect(Vector2 center, const Vector2 (&axes)[2], Vector2 half);
    static WorldShape2D Circle(Vector2 center, float radius);
};
