// Touch.h -- one finger on the screen in one frame.
#pragma once

#include "platform/math/Vector2.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are in pixels with the origin at the bottom-left corner of the screen.
struct Touch {
    int fingerId = -1;
    Vector2 position;
    // Movement since the finger was last reported.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
};
