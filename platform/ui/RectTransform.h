// RectTransform.h -- the placement of a widget's object on its canvas.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectLayout.h"

// Add one to each widget object under a canvas; an object without one fills its parent's
// rectangle. anchoredPosition is kept in the object's Transform local position (x, y), so moving
// the transform moves the widget and the other way round; the Transform's local scale (x, y)
// scales the widget and its children about its pivot. Rotation is not drawn.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);

    // Stretches with the parent, keeping `offsetMin` (lower-left) and `offsetMax` (upper-right)
    // from the anchors' corners: anchors 0..1, offsets (10, 10) and (-10, -10) leave 10-unit margins.
    void SetStretch(Vector2 offsetMin = Vector2::zero(), Vector2 offsetMax = Vector2::zero());
    // Pins the widget at a normalised point of its parent with a fixed size; the pivot goes there too.
    void SetAnchored(Vector2 anchor, Vector2 position, Vector2 size);

    RectLayout layout() const;
};
