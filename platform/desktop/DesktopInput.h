// DesktopInput.h -- routes the window's events to the keyboard, mouse, gamepad, finger and
// on-screen control sources, and registers those sources with the engine's input system.
#pragma once

#include <functional>
#include <memory>

#include "platform/math/Vector2.h"

union SDL_Event;
class FingerSource;
class GamepadSource;
class InputSystem;
class KeyboardSource;
class MouseSource;
class TouchControls;

// A press that lands on an on-screen control belongs to the controls alone: it is not also a
// mouse button or a touch for the game. The look area yields to the game's widgets: a press
// there over a widget goes to the game, so that buttons on the right half stay clickable. Other
// left-button presses of the mouse also stand in for a touch (the catching swipe reads touches),
// unless the cursor is locked for mouse look.
class DesktopInput {
public:
    DesktopInput();
    ~DesktopInput();

    // Adds the sources to `input` (through shared handles: either side may go first).
    void AttachTo(InputSystem& input);

    // `overlayHasMouse`: the pointer is over one of the window's own overlay windows.
    void HandleEvent(const SDL_Event& event, bool overlayHasMouse);
    // Window points to drawable pixels, and the drawable size in pixels.
    void SetWindowMetrics(float pixelsPerPoint, int drawableWidth, int drawableHeight);
    // Whether a widget of the game's UI lies under a GUI point (origin top-left); unset: none.
    void SetWidgetHitTest(std::function<bool(Vector2 guiPoint)> hit) { widget_hit_ = std::move(hit); }
    // Mouse look: the cursor is locked and its movement turns the view.
    void SetMouseLook(bool on);
    bool mouseLook() const { return mouse_look_; }
    // Lets go of every key, button and finger (focus lost).
    void ReleaseAll();

    KeyboardSource& keyboard() { return *keyboard_; }
    MouseSource& mouse() { return *mouse_; }
    GamepadSource& gamepad() { return *gamepad_; }
    FingerSource& fingers() { return *fingers_; }
    TouchControls& touchControls() { return *controls_; }

    // The on-screen controls are for touch: they show once a finger has gone down, and hide again
    // at the next key press or mouse move, click or wheel (until the next finger). `wanted` is the
    // game's own say (hidden during catches and camera glides); both must agree. A finger shows
    // them before it is routed, so that the first touch already lands on them.
    void SetControlsWanted(bool wanted);
    bool touchSeen() const { return touch_seen_; }

    // The key under which the mouse stands in for a finger (SDL finger ids are never negative).
    static constexpr long long kMouseFinger = -2;

private:
    void PointerDown(long long key, float x, float y, bool isMouse, bool overlayHasMouse);
    void PointerMove(long long key, float x, float y);
    void PointerUp(long long key, float x, float y);
    void SetTouchSeen(bool seen);

    std::shared_ptr<KeyboardSource> keyboard_;
    std::shared_ptr<MouseSource> mouse_;
    std::shared_ptr<GamepadSource> gamepad_;
    std::shared_ptr<FingerSource> fingers_;
    std::shared_ptr<TouchControls> controls_;
    std::function<bool(Vector2)> widget_hit_;
    float pixels_per_point_ = 1.0f;
    int drawable_w_ = 1280;
    int drawable_h_ = 720;
    bool mouse_look_ = false;
    bool touch_seen_ = false;
    bool controls_wanted_ = true;
};
