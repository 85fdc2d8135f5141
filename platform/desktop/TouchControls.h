// TouchControls.h -- the on-screen controls: move joystick, look area, jump, action and throw.
#pragma once

#include <map>

#include "platform/input/InputSource.h"
#include "platform/math/Vector2.h"

// Laid out on a screen of the given size in GUI pixels (origin top-left, y down) and driven by
// pointers (fingers, or the mouse) with ids: a pointer that goes down on a control stays with it
// until it lifts. The joystick (lower left) gives "Horizontal"/"Vertical" as the knob's offset
// over its radius; dragging in the look area (the right half, off the buttons) gives
// "Mouse X"/"Mouse Y"; the buttons (lower right) hold "Jump", the action key (code 47) and
// "Snareball"; the two small ones above them are the keys a phone lacks: pause (Escape) and
// the block inventory (E). While hidden the controls take no pointer and report
// nothing.
class TouchControls : public InputSource {
public:
    enum class Part { None, Joystick, Look, Jump, Action, Throw, Pause, Inventory };
    struct Circle {
        Vector2 center;
        float radius = 0.0f;
        bool Contains(Vector2 p) const { return (p - center).sqrMagnitude() <= radius * radius; }
    };
    struct Layout {
        Circle joystick;       // the knob's travel
        Circle joystickZone;   // where a press grabs the joystick
        Circle jump, action, fire;
        Circle pause, inventory;
    };

    // Look speed: axis units per pixel dragged on a 720-pixel-high screen, scaled with the height
    // so that a swipe across the same fraction of any screen turns as far.
    static constexpr float kLookPerPixel = 0.1f;

    // Laid out for a 1280 x 720 screen until told otherwise.
    TouchControls();

    void SetScreenSize(Vector2 pixels);
    Vector2 screenSize() const { return screen_; }
    const Layout& layout() const { return layout_; }

    void SetShown(bool shown);
    bool shown() const { return shown_; }

    // True when the press landed on a control (which then owns the pointer).
    bool PointerDown(int id, Vector2 guiPoint);
    // True when the pointer belongs to the controls.
    bool PointerMove(int id, Vector2 guiPoint);
    bool PointerUp(int id, Vector2 guiPoint);
    bool Owns(int id) const { return pointers_.count(id) != 0; }
    void ReleaseAll();

    // What is pressed, and the knob's offset from the joystick centre in GUI pixels (drawing).
    bool Held(Part part) const;
    Vector2 knobOffset() const { return knob_; }
    // The joystick as axes: x right, y up, length at most 1.
    Vector2 moveAxes() const;
    Part PartAt(Vector2 guiPoint) const;

    void Sample(InputFrame& frame, float now) override;

private:
    struct Pointer {
        Part part = Part::None;
        Vector2 last;
        bool fresh = true;   // went down since the last Sample
    };
    // A pointer lifting: a press that went down since the last Sample is kept as a tap.
    void Lift(const Pointer& pointer);

    Vector2 screen_{1280.0f, 720.0f};
    Layout layout_;
    bool shown_ = true;
    std::map<int, Pointer> pointers_;
    Vector2 knob_;
    Vector2 look_;              // GUI pixels dragged since the last Sample
    bool tapped_jump_ = false;  // pressed and released since the last Sample
    bool tapped_action_ = false;
    bool tapped_fire_ = false;
    bool tapped_pause_ = false;
    bool tapped_inventory_ = false;
};
