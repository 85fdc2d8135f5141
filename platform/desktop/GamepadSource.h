// GamepadSource.h -- game controllers as input: sticks to axes, face buttons to the game's buttons.
#pragma once

#include <SDL_gamecontroller.h>

#include <array>
#include <map>

#include "platform/input/InputSource.h"
#include "platform/math/Vector2.h"

union SDL_Event;

// Left stick: "Horizontal"/"Vertical"; right stick: "Mouse X"/"Mouse Y" at kLookPerSecond at
// full tilt; d-pad: "HorizontalMap"/"VerticalMap". A holds "Jump", X "Snareball", B reports the
// action key (47), Y reports E, Start reports Escape; the right and left shoulders are mouse
// buttons 0 and 1 (remove and place a block). Several pads add up.
class GamepadSource : public InputSource {
public:
    static constexpr float kDeadZone = 0.2f;       // of full tilt, radial
    static constexpr float kLookPerSecond = 12.0f;

    // Takes controller events: devices arriving and leaving, axis motion, buttons.
    bool HandleEvent(const SDL_Event& event);
    // Raw stick value (-32768..32767) of one pad; `pad` is SDL's instance id.
    void SetAxis(int pad, SDL_GameControllerAxis axis, int value);
    void SetButton(int pad, SDL_GameControllerButton button, bool down);
    void Remove(int pad);

    void Sample(InputFrame& frame, float now) override;

    // A stick's two raw values to a vector in the unit disk: zero inside the dead zone, rising
    // from 0 at its edge to 1 at full tilt, y up.
    static Vector2 Stick(int rawX, int rawY);

private:
    struct Pad {
        std::array<int, SDL_CONTROLLER_AXIS_MAX> axes{};
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> held{};
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> fresh{};    // pressed since Sample
        std::array<bool, SDL_CONTROLLER_BUTTON_MAX> tapped{};   // pressed and released since Sample
        SDL_GameController* device = nullptr;                   // opened by this source
    };

    std::map<int, Pad> pads_;
    float last_sample_ = -1.0f;
};
