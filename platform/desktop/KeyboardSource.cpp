// KeyboardSource.cpp -- held and tapped keys into the input frame.
#include "platform/desktop/KeyboardSource.h"

#include <SDL_events.h>

#include "platform/desktop/KeyMap.h"
#include "platform/input/InputFrame.h"

bool KeyboardSource::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN) {
        if (!event.key.repeat) Press(event.key.keysym.scancode);
        return true;
    }
    if (event.type == SDL_KEYUP) {
        Release(event.key.keysym.scancode);
        return true;
    }
    return false;
}

void KeyboardSource::Press(SDL_Scancode scancode) {
    if (held_.insert(scancode).second) fresh_.insert(scancode);
}

void KeyboardSource::Release(SDL_Scancode scancode) {
    // A key that was already reported held just stops being held (an up edge); one pressed and
    // released since the last frame is reported as a tap so the press is not lost.
    if (held_.erase(scancode) && fresh_.count(scancode)) tapped_.insert(scancode);
}

void KeyboardSource::ReleaseAll() {
    for (SDL_Scancode sc : std::set<SDL_Scancode>(held_)) Release(sc);
}

void KeyboardSource::Write(InputFrame& frame, SDL_Scancode scancode, bool tap) const {
    KeyCode code = KeyCodeFromScancode(scancode);
    for (const ButtonKey& b : ButtonKeys()) {
        if (b.scancode != scancode) continue;
        if (b.button) tap ? frame.TapButton(b.button) : frame.HoldButton(b.button);
        if (b.reportAs != KeyCode::None) code = b.reportAs;
    }
    if (code != KeyCode::None) tap ? frame.TapKey(code) : frame.HoldKey(code);
}

void KeyboardSource::Sample(InputFrame& frame, float) {
    for (SDL_Scancode sc : held_) {
        Write(frame, sc, false);
        for (const AxisKey& a : AxisKeys())
            if (a.scancode == sc) frame.AddAxis(a.axis, a.value);
    }
    for (SDL_Scancode sc : tapped_) Write(frame, sc, true);
    tapped_.clear();
    fresh_.clear();
}
