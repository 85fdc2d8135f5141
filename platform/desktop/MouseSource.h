// MouseSource.h -- the mouse as input: pointer position, buttons 0-2, and look movement.
#pragma once

#include <bitset>

#include "platform/input/InputSource.h"
#include "platform/math/Vector2.h"

union SDL_Event;

// Movement reads as "Mouse X"/"Mouse Y" only while mouse look is on (the cursor is locked), at
// kLookPerPixel per pixel, y up. Positions are reported in drawable pixels, origin bottom-left.
// Mouse events that SDL makes up from touches are left to the finger source.
class MouseSource : public InputSource {
public:
    static constexpr float kLookPerPixel = 0.1f;

    // `lookOn`: the cursor is locked for mouse look. False for events this source does not take.
    bool HandleEvent(const SDL_Event& event, bool lookOn);

    // Window points to drawable pixels (above 1 on high-density screens), and the drawable height
    // for flipping y.
    void SetScale(float pixelsPerPoint, int drawableHeight);
    // Window points, origin top-left, as SDL reports them.
    void MoveTo(Vector2 windowPoint);
    void AddLook(float dxPixels, float dyPixels);
    // 0 left, 1 right, 2 middle.
    void Press(int button);
    void Release(int button);
    void ReleaseAll();

    void Sample(InputFrame& frame, float now) override;

private:
    std::bitset<3> held_;
    std::bitset<3> fresh_;    // pressed since the last Sample
    std::bitset<3> tapped_;   // pressed and released again since the last Sample
    Vector2 position_;     // drawable pixels, origin bottom-left
    bool has_position_ = false;
    Vector2 look_;         // pixels moved since the last Sample
    float pixels_per_point_ = 1.0f;
    int drawable_height_ = 0;
};
