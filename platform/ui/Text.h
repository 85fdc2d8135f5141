// Text.h -- a line or block of text in a widget's rectangle.
#pragma once

#include <string>

#include "platform/ui/Graphic.h"

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    std::string text;
    // In canvas units, scaled with the canvas like every other length.
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1.0f); }
};
