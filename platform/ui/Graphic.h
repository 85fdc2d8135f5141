// Graphic.h -- a widget that draws something: colour, and whether pointer rays stop on it.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"

// Pointer presses are delivered to the top-most shown graphic with raycastTarget under the
// pointer, then to the first control (button, toggle, slider, dropdown) on its object or above
// it; a graphic with no control above swallows the press.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
};
