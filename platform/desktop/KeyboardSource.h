// KeyboardSource.h -- the keyboard as input: key codes, the movement axes and the named buttons.
#pragma once

#include <SDL_scancode.h>

#include <set>

#include "platform/input/InputSource.h"

union SDL_Event;

// WASD drive "Horizontal"/"Vertical", the arrow keys "HorizontalMap"/"VerticalMap" (opposite
// keys cancel out), Space holds "Jump", G "Snareball"; the slash key and F both report key
// code 47, the action button. Every other mapped key reports its own code (E, Escape, ...).
class KeyboardSource : public InputSource {
public:
    // Takes key presses and releases (auto-repeats are not new presses); false for other events.
    bool HandleEvent(const SDL_Event& event);
    void Press(SDL_Scancode scancode);
    void Release(SDL_Scancode scancode);
    // Lets go of every key, as when the window loses focus with keys still down.
    void ReleaseAll();

    void Sample(InputFrame& frame, float now) override;

private:
    void Write(InputFrame& frame, SDL_Scancode scancode, bool tap) const;

    std::set<SDL_Scancode> held_;
    std::set<SDL_Scancode> fresh_;    // pressed since the last Sample
    std::set<SDL_Scancode> tapped_;   // pressed and released again since the last Sample
};
