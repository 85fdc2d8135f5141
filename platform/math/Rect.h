// Rect.h -- axis-aligned rectangle (x, y, width, height), y growing downward on screen.
#pragma once

#include "platform/math/Vector2.h"

// Keeps one corner and a size and derives the other edges from them. Width and height are expected
// not to be negative.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }

    // The low edges are inside and the high edges outside, so a point on the border of two
    // adjoining rectangles belongs to just one.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Rectangles that only share an edge do not overlap.
    bool Overlaps(const Rect& o) const {
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    bool operator==(const Rect&) const = default;
};
