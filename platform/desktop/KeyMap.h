// KeyMap.h -- what each physical key means to the game, and the help overlay's lines.
#pragma once

#include <SDL_scancode.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/input/KeyCode.h"

// Key codes follow the key's position (scancode), so WASD stays WASD on any layout.
// Unmapped keys answer KeyCode::None.
KeyCode KeyCodeFromScancode(SDL_Scancode scancode);

// A key that drives a named axis: held, it adds `value` to `axis`.
struct AxisKey {
    SDL_Scancode scancode;
    const char* axis;
    float value;
};
// A key that holds a named button, or reports another key code (the action button is reported
// as the slash key, code 47, whichever of its keys is pressed).
struct ButtonKey {
    SDL_Scancode scancode;
    const char* button;   // null: none
    KeyCode reportAs;     // None: the key's own code
};

const std::vector<AxisKey>& AxisKeys();
const std::vector<ButtonKey>& ButtonKeys();

// (keys, what they do) for the F1 overlay: the game's bindings and the window's own keys.
std::vector<std::pair<std::string, std::string>> KeyHelpLines();
