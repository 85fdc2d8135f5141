// GUIStyle.h -- text metrics of the immediate-mode GUI's label, box, button and window.
#pragma once

#include <string>

#include "platform/math/Vector2.h"

// Text measures in whole pixels: each character (UTF-8 code point) advances `charWidth`, each
// line is `lineHeight` tall, plus the padding on both sides. The defaults match the desktop's
// built-in font (7 x 13 pixels), so the headless and windowed layouts agree.
struct GUIStyle {
    float charWidth = 7.0f;
    float lineHeight = 13.0f;
    float paddingX = 2.0f;
    float paddingY = 1.0f;

    // Size of the rectangle `text` needs in this style.
    Vector2 CalcSize(const std::string& text) const;
};

struct GUISkin {
    GUIStyle label;
    GUIStyle box{7.0f, 13.0f, 4.0f, 4.0f};
    GUIStyle button{7.0f, 13.0f, 6.0f, 3.0f};
    GUIStyle window{7.0f, 13.0f, 8.0f, 3.0f};
};
