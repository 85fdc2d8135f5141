// RectTransform.cpp -- widget placement kept beside the object's transform.
#include "platform/ui/RectTransform.h"

#include "platform/core/Transform.h"

// Reads and writes a widget's placement, keeping the anchored position in the Transform, and
// gathers it all into a RectLayout for resolving.
Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    const Vector3 old = transform().localPosition();
    // z is carried over, since only x and y belong to the placement.
    transform().SetLocalPosition(Vector3(p.x, p.y, old.z));
}

void RectTransform::SetStretch(Vector2 offsetMin, Vector2 offsetMax) {
    anchorMin = Vector2::zero();
    anchorMax = Vector2::one();
    sizeDelta = offsetMax - offsetMin;
    // Turns the lower-left offset into a pivot position: offsets (10, 10) and (-10, -10) give
    // sizeDelta (-20, -20) and, at pivot 0.5, position (0, 0). Changing the pivot afterwards
    // shifts the widget.
    SetAnchoredPosition(offsetMin + Vector2(sizeDelta.x * pivot.x, sizeDelta.y * pivot.y));
}

void RectTransform::SetAnchored(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    SetAnchoredPosition(position);
}

RectLayout RectTransform::layout() const {
    RectLayout l;
    l.anchorMin = anchorMin;
    l.anchorMax = anchorMax;
    l.pivot = pivot;
    l.anchoredPosition = anchoredPosition();
    l.sizeDelta = sizeDelta;
    return l;
}
