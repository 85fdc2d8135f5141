// GamepadSource.cpp -- controller state into the input frame.
#include "platform/desktop/GamepadSource.h"

#include <SDL_events.h>

#include <algorithm>
#include <cmath>

#include "platform/input/InputFrame.h"

namespace {

// Collects controller events into per-pad state and turns that state into axes, keys and buttons
// once per input frame. HandleEvent unpacks SDL events into SetAxis, SetButton and Remove, which
// only change the stored state; Sample then reads every pad and reports it. Held buttons persist
// between samples, while the press and tap marks cover only the time since the last one, so Sample
// clears them after reading.
struct ButtonBinding {
    SDL_GameControllerButton button;
    const char* named;    // named button, or null
    KeyCode key;          // key code, or None
    int mouse;            // mouse button, or -1
};

// Each row fills one of the three targets and leaves the others at null, None or -1, which Sample
// skips.
constexpr ButtonBinding kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "Jump", KeyCode::None, -1},
    {SDL_CONTROLLER_BUTTON_X, "Snareball", KeyCode::None, -1},
    {SDL_CONTROLLER_BUTTON_B, nullptr, KeyCode::Slash, -1},
    {SDL_CONTROLLER_BUTTON_Y, nullptr, KeyCode::E, -1},
    {SDL_CONTROLLER_BUTTON_START, nullptr, KeyCode::Escape, -1},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, nullptr, KeyCode::None, 0},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, nullptr, KeyCode::None, 1},
};

// The negative end is one step longer than the positive one: -32768 / 32767 falls just below -1,
// so it is clamped.
float Normalised(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

Vector2 GamepadSource::Stick(int rawX, int rawY) {
    // SDL's stick y grows downward.
    Vector2 v(Normalised(rawX), -Normalised(rawY));
    const float m = v.magnitude();
    if (m <= kDeadZone) return Vector2::zero();
    // Rescaling from the dead zone's edge avoids a jump there: a magnitude of 0.6 gives (0.6 -
    // 0.2) / 0.8 = 0.5. A corner position can exceed magnitude 1, hence the cap.
    const float scaled = std::min(1.0f, (m - kDeadZone) / (1.0f - kDeadZone));
    // Dividing by m makes v a unit vector, so direction is kept and only the length changes.
    return v * (scaled / m);
}

bool GamepadSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* device = SDL_GameControllerOpen(event.cdevice.which);
            if (!device) return true;
            // For an added device `which` is a device index, but later events carry the instance
            // id, so pads are keyed by the latter.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
            pads_[id].device = device;
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            SetAxis(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            SetButton(event.cbutton.which, static_cast<SDL_GameControllerButton>(event.cbutton.button),
                      event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        default:
            return false;
    }
}

void GamepadSource::SetAxis(int pad, SDL_GameControllerAxis axis, int value) {
    if (axis < 0 || axis >= SDL_CONTROLLER_AXIS_MAX) return;
    // Indexing creates the pad's entry when it is absent, with no device attached.
    pads_[pad].axes[static_cast<size_t>(axis)] = value;
}

void GamepadSource::SetButton(int pad, SDL_GameControllerButton button, bool down) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Pad& p = pads_[pad];
    const size_t b = static_cast<size_t>(button);
    // Only a change from up to down counts, so a repeated down event marks nothing new.
    if (down && !p.held[b]) p.fresh[b] = true;
    // A press and release that both fall between two samples would leave no trace in `held`; this
    // keeps it. A button already held at the last sample has lost its fresh mark, so releasing it
    // is no tap.
    if (!down && p.held[b] && p.fresh[b]) p.tapped[b] = true;
    p.held[b] = down;
}

void GamepadSource::Remove(int pad) {
    auto it = pads_.find(pad);
    if (it == pads_.end()) return;
    // Pads first seen through SetAxis or SetButton have no device to close.
    if (it->second.device) SDL_GameControllerClose(it->second.device);
    pads_.erase(it);
}

void GamepadSource::Sample(InputFrame& frame, float now) {
    // The first sample has no earlier time to measure from, so it turns the view by nothing; a
    // clock that steps back also counts as zero.
    const float dt = last_sample_ < 0.0f ? 0.0f : std::max(0.0f, now - last_sample_);
    last_sample_ = now;
    for (auto& [id, p] : pads_) {
        const Vector2 move = Stick(p.axes[SDL_CONTROLLER_AXIS_LEFTX], p.axes[SDL_CONTROLLER_AXIS_LEFTY]);
        const Vector2 look = Stick(p.axes[SDL_CONTROLLER_AXIS_RIGHTX], p.axes[SDL_CONTROLLER_AXIS_RIGHTY]);
        if (move.x != 0.0f) frame.AddAxis("Horizontal", move.x);
        if (move.y != 0.0f) frame.AddAxis("Vertical", move.y);
        // The look stick is a speed, so it is scaled by elapsed time: full tilt over 1/60 s adds
        // 12 / 60 = 0.2.
        const Vector2 turn = look * (kLookPerSecond * dt);
        if (turn.x != 0.0f) frame.AddAxis("Mouse X", turn.x);
        if (turn.y != 0.0f) frame.AddAxis("Mouse Y", turn.y);
        auto held = [&](SDL_GameControllerButton b) { return p.held[static_cast<size_t>(b)]; };
        const float map_x = (held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) -
                            (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f);
        const float map_y = (held(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1.0f : 0.0f) -
                            (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1.0f : 0.0f);
        if (map_x != 0.0f) frame.AddAxis("HorizontalMap", map_x);
        if (map_y != 0.0f) frame.AddAxis("VerticalMap", map_y);
        for (const ButtonBinding& bind : kButtons) {
            const size_t b = static_cast<size_t>(bind.button);
            // Pass 0 reports held buttons and pass 1 taps; a button tapped and then pressed again
            // before the sample gets both.
            for (int pass = 0; pass < 2; ++pass) {
                const bool tap = pass == 1;
                if (!(tap ? p.tapped[b] : p.held[b])) continue;
                if (bind.named) tap ? frame.TapButton(bind.named) : frame.HoldButton(bind.named);
                if (bind.key != KeyCode::None) tap ? frame.TapKey(bind.key) : frame.HoldKey(bind.key);
                if (bind.mouse >= 0) tap ? frame.TapMouseButton(bind.mouse) : frame.HoldMouseButton(bind.mouse);
            }
        }
        p.tapped.fill(false);
        p.fresh.fill(false);
    }
}
