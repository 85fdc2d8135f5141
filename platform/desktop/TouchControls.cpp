// TouchControls.cpp -- layout, pointer ownership and the axes and buttons they give.
#include "platform/desktop/TouchControls.h"

#include <algorithm>

#include "platform/input/InputFrame.h"

// Turns pointers on an on-screen pad into axes, buttons and keys. PointerDown asks PartAt for the
// control under the press and records the pointer; PointerMove then feeds the knob or the look
// total, and PointerUp or ReleaseAll passes it to Lift. Sample reports what is held, dragged or
// tapped since the previous Sample, then clears the look total and the taps. Sizes come from
// SetScreenSize, run here so a layout exists before the first press.
TouchControls::TouchControls() { SetScreenSize(screen_); }

void TouchControls::SetScreenSize(Vector2 pixels) {
    // At least one pixel each way keeps the joystick radius and the height Sample divides by above
    // zero.
    screen_ = Vector2(std::max(1.0f, pixels.x), std::max(1.0f, pixels.y));
    // Sizes follow the shorter side so the controls fit portrait and landscape alike.
    const float s = std::min(screen_.x, screen_.y);
    const float w = screen_.x, h = screen_.y;
    const float stick = 0.13f * s;
    // On 1280 x 720, s is 720 and the radius 93.6, so the centre lies at (136.8, 583.2).
    layout_.joystick = {{0.06f * s + stick, h - 0.06f * s - stick}, stick};
    // Half as wide again as the knob's travel, so a press just outside the ring still grabs the
    // stick.
    layout_.joystickZone = {layout_.joystick.center, stick * 1.5f};
    const float button = 0.075f * s;
    layout_.jump = {{w - 0.05f * s - button, h - 0.06f * s - button}, button};
    layout_.action = {{layout_.jump.center.x - 2.6f * button, h - 0.05f * s - button}, button};
    layout_.fire = {{layout_.jump.center.x, layout_.jump.center.y - 2.6f * button}, button};
    // The top corners are the HUD's (bag, balls and energy on the left, the minimap on the right):
    // pause and the inventory sit above the throw button instead.
    const float small = 0.045f * s;
    layout_.pause = {{layout_.fire.center.x, layout_.fire.center.y - button - 0.05f * s - small}, small};
    layout_.inventory = {{layout_.pause.center.x - 2.5f * small, layout_.pause.center.y}, small};
}

void TouchControls::SetShown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    if (!shown) ReleaseAll();
}

// The buttons lie inside the right half, so they must be tested before the look area or it would
// swallow their presses.
TouchControls::Part TouchControls::PartAt(Vector2 p) const {
    if (layout_.jump.Contains(p)) return Part::Jump;
    if (layout_.action.Contains(p)) return Part::Action;
    if (layout_.fire.Contains(p)) return Part::Throw;
    if (layout_.pause.Contains(p)) return Part::Pause;
    if (layout_.inventory.Contains(p)) return Part::Inventory;
    if (layout_.joystickZone.Contains(p)) return Part::Joystick;
    if (p.x >= screen_.x * 0.5f && p.x < screen_.x && p.y >= 0.0f && p.y < screen_.y) return Part::Look;
    return Part::None;
}

bool TouchControls::PointerDown(int id, Vector2 p) {
    // A repeated press of an owned id answers true but leaves its part and last position alone.
    if (!shown_ || Owns(id)) return shown_ && Owns(id);
    const Part part = PartAt(p);
    if (part == Part::None) return false;
    // One finger per control: a second press on a held joystick falls through to the game.
    for (const auto& [other, ptr] : pointers_)
        if (ptr.part == part && part != Part::Look) return false;
    // Stored before PointerMove, which looks the id up; the knob then jumps to the finger at once
    // instead of waiting for a drag.
    pointers_[id] = Pointer{part, p};
    if (part == Part::Joystick) PointerMove(id, p);
    return true;
}

bool TouchControls::PointerMove(int id, Vector2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return false;
    Pointer& ptr = it->second;
    if (ptr.part == Part::Joystick) {
        knob_ = Vector2::ClampMagnitude(p - layout_.joystick.center, layout_.joystick.radius);
    } else if (ptr.part == Part::Look) {
        look_ += p - ptr.last;
    }
    ptr.last = p;
    return true;
}

// Only a fresh press becomes a tap: once a Sample has reported it as held, a tap would report the
// same press twice.
void TouchControls::Lift(const Pointer& pointer) {
    if (pointer.part == Part::Joystick) knob_ = Vector2::zero();
    if (!pointer.fresh) return;
    if (pointer.part == Part::Jump) tapped_jump_ = true;
    if (pointer.part == Part::Action) tapped_action_ = true;
    if (pointer.part == Part::Throw) tapped_fire_ = true;
    if (pointer.part == Part::Pause) tapped_pause_ = true;
    if (pointer.part == Part::Inventory) tapped_inventory_ = true;
}

bool TouchControls::PointerUp(int id, Vector2 p) {
    // The lift point counts as a last move, so the end of a look drag is not lost; an id not owned
    // here stops at this line.
    if (!PointerMove(id, p)) return false;
    Lift(pointers_[id]);
    pointers_.erase(id);
    return true;
}

// Pressed buttons go through Lift, so a fresh one still reaches the next Sample as a tap, while
// pending look movement is dropped.
void TouchControls::ReleaseAll() {
    for (const auto& [id, ptr] : pointers_) Lift(ptr);
    pointers_.clear();
    knob_ = Vector2::zero();
    look_ = Vector2::zero();
}

bool TouchControls::Held(Part part) const {
    for (const auto& [id, ptr] : pointers_)
        if (ptr.part == part) return true;
    return false;
}

Vector2 TouchControls::moveAxes() const {
    const float r = layout_.joystick.radius;
    if (r <= 0.0f) return Vector2::zero();
    // GUI y grows downward; pushing the knob up walks forward.
    return Vector2(knob_.x / r, -knob_.y / r);
}

void TouchControls::Sample(InputFrame& frame, float) {
    const Vector2 move = moveAxes();
    if (move.x != 0.0f) frame.AddAxis("Horizontal", move.x);
    if (move.y != 0.0f) frame.AddAxis("Vertical", move.y);
    // At 1440 pixels high this is 0.05 per pixel, so a 144-pixel drag gives 7.2, as 72 pixels do
    // at 720.
    const float per_pixel = kLookPerPixel * 720.0f / screen_.y;
    if (look_.x != 0.0f) frame.AddAxis("Mouse X", look_.x * per_pixel);
    if (look_.y != 0.0f) frame.AddAxis("Mouse Y", -look_.y * per_pixel);
    look_ = Vector2::zero();
    if (Held(Part::Jump)) frame.HoldButton("Jump");
    if (Held(Part::Action)) frame.HoldKey(KeyCode::Slash);
    if (Held(Part::Throw)) frame.HoldButton("Snareball");
    if (Held(Part::Pause)) frame.HoldKey(KeyCode::Escape);
    if (Held(Part::Inventory)) frame.HoldKey(KeyCode::E);
    if (tapped_jump_) frame.TapButton("Jump");
    if (tapped_action_) frame.TapKey(KeyCode::Slash);
    if (tapped_fire_) frame.TapButton("Snareball");
    if (tapped_pause_) frame.TapKey(KeyCode::Escape);
    if (tapped_inventory_) frame.TapKey(KeyCode::E);
    tapped_jump_ = tapped_action_ = tapped_fire_ = tapped_pause_ = tapped_inventory_ = false;
    // Cleared last: these presses have now been reported as held, so lifting them later adds no
    // tap.
    for (auto& [id, ptr] : pointers_) ptr.fresh = false;
}
