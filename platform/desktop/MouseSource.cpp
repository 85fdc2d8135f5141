// MouseSource.cpp -- pointer, buttons and look deltas.
#include "platform/desktop/MouseSource.h"

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include "platform/input/InputFrame.h"

namespace {

// The results double as bit positions in the three bitsets, so they must stay below 3; -1 makes
// HandleEvent decline the event.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

bool MouseSource::HandleEvent(const SDL_Event& event, bool lookOn) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            MoveTo(Vector2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            // Relative motion is scaled just as positions are, so look movement adds up in
            // drawable pixels.
            if (lookOn)
                AddLook(static_cast<float>(event.motion.xrel) * pixels_per_point_,
                        static_cast<float>(event.motion.yrel) * pixels_per_point_);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            const int b = ButtonIndex(event.button.button);
            if (b < 0) return false;
            // The pointer moves first, so a click is sampled together with the place it happened.
            MoveTo(Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            event.type == SDL_MOUSEBUTTONDOWN ? Press(b) : Release(b);
            return true;
        }
        default:
            return false;
    }
}

void MouseSource::SetScale(float pixelsPerPoint, int drawableHeight) {
    // Zero, negative and NaN scales fall back to 1; a scale of 0 would put every position in one
    // corner.
    pixels_per_point_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    drawable_height_ = drawableHeight;
}

void MouseSource::MoveTo(Vector2 p) {
    // With scale 2 and drawable height 1200, the point (100, 50) becomes (200, 1100). The result
    // is stored converted, so a later SetScale affects only later moves.
    position_ = Vector2(p.x * pixels_per_point_, static_cast<float>(drawable_height_) - p.y * pixels_per_point_);
    has_position_ = true;
}

void MouseSource::AddLook(float dx, float dy) { look_ += Vector2(dx, dy); }

void MouseSource::Press(int button) {
    // A second press of a held button is ignored; otherwise it would turn fresh again and its
    // release would count as a tap.
    if (button < 0 || button >= 3 || held_.test(static_cast<size_t>(button))) return;
    held_.set(static_cast<size_t>(button));
    fresh_.set(static_cast<size_t>(button));
}

void MouseSource::Release(int button) {
    if (button < 0 || button >= 3 || !held_.test(static_cast<size_t>(button))) return;
    held_.reset(static_cast<size_t>(button));
    // If a Sample came between press and release, the fresh bit is gone and the release merely
    // ends the hold.
    if (fresh_.test(static_cast<size_t>(button))) tapped_.set(static_cast<size_t>(button));
}

void MouseSource::ReleaseAll() {
    // Buttons pressed since the last Sample still come out as taps; buttons that are not held are
    // ignored by Release.
    for (int b = 0; b < 3; ++b) Release(b);
    look_ = Vector2::zero();
}

void MouseSource::Sample(InputFrame& frame, float) {
    for (int b = 0; b < 3; ++b) {
        // Press, release and press again within one frame sets both bits, so the frame gets a hold
        // and a tap.
        if (held_.test(static_cast<size_t>(b))) frame.HoldMouseButton(b);
        if (tapped_.test(static_cast<size_t>(b))) frame.TapMouseButton(b);
    }
    tapped_.reset();
    // From here on a button still down is an old press, so letting it go later is no tap.
    fresh_.reset();
    // Before the first mouse event there is no position to report, and the frame's own is left
    // alone.
    if (has_position_) frame.SetMousePosition(position_);
    // 12 pixels to the right add 1.2 to the axis.
    if (look_.x != 0.0f) frame.AddAxis("Mouse X", look_.x * kLookPerPixel);
    // Screen y grows downward; looking up is positive.
    if (look_.y != 0.0f) frame.AddAxis("Mouse Y", -look_.y * kLookPerPixel);
    look_ = Vector2::zero();
}
