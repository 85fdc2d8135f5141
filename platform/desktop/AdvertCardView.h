// AdvertCardView.h -- the built-in advert provider's full-screen card: drawn, and its buttons.
#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

struct AdvertCard;

// While the card is up it covers the screen and takes every press: the close button (top right)
// closes it, a press anywhere else on it counts as a click on the advert. Coordinates are GUI
// pixels (origin top-left).
class AdvertCardView {
public:
    struct Layout {
        Rect card;
        Rect close;
    };
    static Layout LayoutFor(Vector2 screen);

    enum class Hit { None, Close, Advert };
    // What a press at `guiPoint` does with `card` shown; None when it is not.
    static Hit HitTest(const AdvertCard& card, Vector2 screen, Vector2 guiPoint);

    // Precondition: an ImGui frame is open. Draws over everything else.
    static void Draw(const AdvertCard& card, Vector2 screen);
};
