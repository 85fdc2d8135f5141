// RectLayout.h -- anchors, pivot, position and size of a widget inside its parent's rectangle.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

// All values in canvas units with y up; a rectangle's (x, y) is its lower-left corner.
// Anchors are normalised points of the parent's rectangle: equal anchors pin the widget to one
// point (its size is sizeDelta), apart they stretch it with the parent (its size is the anchored
// span plus sizeDelta, so a negative sizeDelta leaves margins). anchoredPosition is where the
// pivot sits relative to the anchors' reference point (the anchor span interpolated at the pivot).
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    // The widget's rectangle in the parent's space.
    Rect Resolve(const Rect& parent) const;
    // Where the pivot lands in the parent's space.
    Vector2 PivotPoint(const Rect& parent) const;
};
