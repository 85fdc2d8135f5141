// RectLayout.cpp -- resolving anchors, pivot, position and size against a parent rectangle.
#include "platform/ui/RectLayout.h"

#include <algorithm>

namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Vector2 RectLayout::PivotPoint(const Rect& parent) const {
    const Vector2 lo = parent.position() + Scale(anchorMin, parent.size());
    const Vector2 hi = parent.position() + Scale(anchorMax, parent.size());
    return lo + Scale(hi - lo, pivot) + anchoredPosition;
}

Rect RectLayout::Resolve(const Rect& parent) const {
    const Vector2 span = Scale(anchorMax - anchorMin, parent.size());
    // A size shrunk below zero by its margins draws and catches nothing, about its pivot.
    const Vector2 size(std::max(0.0f, span.x + sizeDelta.x), std::max(0.0f, span.y + sizeDelta.y));
    const Vector2 corner = PivotPoint(parent) - Scale(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}
