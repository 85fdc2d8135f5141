// SwipeThrow.h -- the catch screen's swipe: which swipes throw, and the throw's yaw and strength.
#pragma once

#include <optional>

#include "platform/math/Vector2.h"

// Screen positions in pixels, origin bottom-left, y up.
struct SwipeThrow {
    float dlina_swipe = 0.0f;   // swipe length, pixels
    float ugol_swipe = 0.0f;    // yaw of the throw, degrees; negative to the left

    // Zone limits from the screen size, integer percentages of whole pixels.
    struct Zones {
        float width_left = 0, width_right = 0, polovina = 0, hight = 0;
        static Zones For(int width, int height);
    };

    // A throw when the touch went down strictly inside the lower-middle zone (between
    // width_left and width_right, below hight) and came up higher than it went down; none
    // otherwise. The yaw is (|dx| / L) x 280 / pi degrees, the size of acos(cos(|dx| / L)) that
    // the game's feel was tuned with (about 89.1 for a sideways swipe), negated when released
    // left of the middle.
    static std::optional<SwipeThrow> From(Vector2 down, Vector2 up, const Zones& zones);
};
