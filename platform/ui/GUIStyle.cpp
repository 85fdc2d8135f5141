// GUIStyle.cpp -- fixed-advance text metrics.
#include "platform/ui/GUIStyle.h"

#include <algorithm>

Vector2 GUIStyle::CalcSize(const std::string& text) const {
    int lines = 1;
    int column = 0;
    int widest = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            column = 0;
            continue;
        }
        // Continuation bytes of a UTF-8 sequence do not advance.
        if ((c & 0xC0) == 0x80) continue;
        widest = std::max(widest, ++column);
    }
    return {widest * charWidth + 2.0f * paddingX, lines * lineHeight + 2.0f * paddingY};
}
