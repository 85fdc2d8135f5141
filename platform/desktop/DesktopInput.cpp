// DesktopInput.cpp -- event routing between the desktop input sources.
#include "platform/desktop/DesktopInput.h"

#include <SDL_events.h>
#include <SDL_touch.h>

#include "platform/desktop/FingerSource.h"
#include "platform/desktop/GamepadSource.h"
#include "platform/desktop/KeyboardSource.h"
#include "platform/desktop/MouseSource.h"
#include "platform/desktop/TouchControls.h"
#include "platform/input/InputSystem.h"

namespace {

// Owned by the input system, sampling a source that the window shares.
class SharedSource : public InputSource {
public:
    explicit SharedSource(std::shared_ptr<InputSource> source) : source_(std::move(source)) {}
    // Pure forwarding: the wrapper holds no input state of its own, so several wrappers around one
    // source all report the same keys, buttons or fingers.
    void Sample(InputFrame& frame, float now) override { source_->Sample(frame, now); }

private:
    // The shared handle keeps the source alive when DesktopInput is destroyed before the input
    // system that samples it.
    std::shared_ptr<InputSource> source_;
};

}  // namespace

// The five sources are made once, here, and live as long as any handle to them. HandleEvent writes
// into the same objects that AttachTo hands out, so no step is needed to pass events on.
DesktopInput::DesktopInput()
    : keyboard_(std::make_shared<KeyboardSource>()),
      mouse_(std::make_shared<MouseSource>()),
      gamepad_(std::make_shared<GamepadSource>()),
      fingers_(std::make_shared<FingerSource>()),
      controls_(std::make_shared<TouchControls>()) {
    controls_->SetShown(false);   // until a finger is seen
}

DesktopInput::~DesktopInput() = default;

// Each call adds five new wrappers, without checking for earlier ones. A caller must therefore
// attach a given input system once; DesktopWindow::Attach remembers the last system for this
// reason.
void DesktopInput::AttachTo(InputSystem& input) {
    input.AddSource(std::make_unique<SharedSource>(keyboard_));
    input.AddSource(std::make_unique<SharedSource>(mouse_));
    input.AddSource(std::make_unique<SharedSource>(gamepad_));
    input.AddSource(std::make_unique<SharedSource>(fingers_));
    input.AddSource(std::make_unique<SharedSource>(controls_));
}

void DesktopInput::SetWindowMetrics(float pixelsPerPoint, int drawableWidth, int drawableHeight) {
    // A zero or negative scale would collapse or mirror the pointer positions, so it counts as 1.
    pixels_per_point_ = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
    drawable_w_ = drawableWidth;
    drawable_h_ = drawableHeight;
    mouse_->SetScale(pixels_per_point_, drawableHeight);
    fingers_->SetScreenHeight(drawableHeight);
    controls_->SetScreenSize(Vector2(static_cast<float>(drawableWidth), static_cast<float>(drawableHeight)));
}

void DesktopInput::SetMouseLook(bool on) {
    // The window calls this every frame, so the release below must run only on an actual change.
    if (on == mouse_look_) return;
    mouse_look_ = on;
    // A locked cursor cannot hold a stand-in touch or an on-screen control.
    if (on) {
        if (fingers_->Has(kMouseFinger)) fingers_->Up(kMouseFinger, Vector2::zero());
        controls_->PointerUp(kMouseFinger, Vector2::zero());
    }
}

void DesktopInput::ReleaseAll() {
    keyboard_->ReleaseAll();
    mouse_->ReleaseAll();
    fingers_->CancelAll();
    controls_->ReleaseAll();
}

// Offers a press to the on-screen controls first. Only if they do not take it does it become mouse
// button 0 (for the mouse) and a touch. With the overlay under the pointer, neither a control nor
// a touch begins.
void DesktopInput::PointerDown(long long key, float x, float y, bool isMouse, bool overlayHasMouse) {
    const Vector2 p(x, y);
    // Only the look area gives way to a widget; a press on another control part stays with the
    // control even if a widget lies beneath. The hit test is not called unless the press is in the
    // look area, and an unset one counts as no widget.
    const bool widget_there =
        controls_->PartAt(p) == TouchControls::Part::Look && widget_hit_ && widget_hit_(p);
    if (!overlayHasMouse && !widget_there && controls_->PointerDown(static_cast<int>(key), p)) return;
    if (isMouse) mouse_->Press(0);
    if (!overlayHasMouse) fingers_->Down(key, p);
}

void DesktopInput::PointerMove(long long key, float x, float y) {
    const Vector2 p(x, y);
    // A pointer held by a control keeps feeding that control, so the touch source gets no moves
    // for a press it was never told about.
    if (controls_->PointerMove(static_cast<int>(key), p)) return;
    fingers_->Move(key, p);
}

void DesktopInput::PointerUp(long long key, float x, float y) {
    const Vector2 p(x, y);
    // Mirrors PointerDown: a press taken by a control set neither button 0 nor a touch, so its
    // release must not reach them either.
    if (controls_->PointerUp(static_cast<int>(key), p)) return;
    if (key == kMouseFinger) mouse_->Release(0);
    fingers_->Up(key, p);
}

void DesktopInput::SetControlsWanted(bool wanted) {
    controls_wanted_ = wanted;
    // Both flags are kept separately, so controls hidden by the game come back when it wants them
    // again, without a new finger press.
    controls_->SetShown(controls_wanted_ && touch_seen_);
}

void DesktopInput::SetTouchSeen(bool seen) {
    touch_seen_ = seen;
    controls_->SetShown(controls_wanted_ && touch_seen_);
}

void DesktopInput::HandleEvent(const SDL_Event& event, bool overlayHasMouse) {
    switch (event.type) {
        case SDL_FINGERDOWN: SetTouchSeen(true); break;
        case SDL_KEYDOWN:
            // A phone's back button is a key too, but the phone still has no keyboard.
            if (event.key.keysym.scancode != SDL_SCANCODE_AC_BACK) SetTouchSeen(false);
            break;
        case SDL_MOUSEWHEEL:
            // SDL can synthesise mouse events from touches and marks them with SDL_TOUCH_MOUSEID.
            // Counting those as a real mouse would hide the controls right after a finger had
            // shown them.
            if (event.wheel.which != SDL_TOUCH_MOUSEID) SetTouchSeen(false);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) SetTouchSeen(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID) SetTouchSeen(false);
            break;
        default: break;
    }
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyboard_->HandleEvent(event);
            return;
        case SDL_MOUSEMOTION:
            // The finger event for the same touch is routed below; letting its synthetic twin
            // through would handle one touch twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            mouse_->HandleEvent(event, mouse_look_);
            // With the cursor locked its position means nothing, so only the mouse source gets the
            // motion.
            if (!mouse_look_)
                PointerMove(kMouseFinger, static_cast<float>(event.motion.x) * pixels_per_point_,
                            static_cast<float>(event.motion.y) * pixels_per_point_);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            const float x = static_cast<float>(event.button.x) * pixels_per_point_;
            const float y = static_cast<float>(event.button.y) * pixels_per_point_;
            // Other buttons, and the left one during mouse look, are plain mouse buttons with no
            // touch or control. Over the overlay their presses are dropped but releases still
            // pass, so a button pressed over the game and let go over the overlay does not stay
            // held.
            if (event.button.button != SDL_BUTTON_LEFT || mouse_look_) {
                if (event.type == SDL_MOUSEBUTTONUP || !overlayHasMouse) mouse_->HandleEvent(event, mouse_look_);
                return;
            }
            // Takes window points, not the scaled x and y: the mouse source got its scale through
            // SetWindowMetrics.
            mouse_->MoveTo(Vector2(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            if (event.type == SDL_MOUSEBUTTONDOWN)
                PointerDown(kMouseFinger, x, y, true, overlayHasMouse);
            else
                PointerUp(kMouseFinger, x, y);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are normalised to the window.
            const float x = event.tfinger.x * static_cast<float>(drawable_w_);
            // For a 1280 by 720 drawable, a finger at (0.5, 0.25) lands on pixel (640, 180).
            const float y = event.tfinger.y * static_cast<float>(drawable_h_);
            const long long key = static_cast<long long>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) PointerDown(key, x, y, false, false);
            else if (event.type == SDL_FINGERMOTION) PointerMove(key, x, y);
            else PointerUp(key, x, y);
            return;
        }
        default:
            // Whatever was not routed above ends up here, so the gamepad source also sees events
            // that are not a gamepad's.
            gamepad_->HandleEvent(event);
            return;
    }
}
