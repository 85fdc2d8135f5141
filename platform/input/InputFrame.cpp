// InputFrame.cpp -- combining what several sources report.
#include "platform/input/InputFrame.h"

namespace {

// Merges the reports of several input sources into one frame, with holds and taps kept apart. Keys
// and mouse buttons are range-checked before they index a bitset, because bitset::set throws on a
// position outside it. Code 0 is refused as well.
bool KeyInRange(KeyCode key) {
    const int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeLimit;
}

bool MouseInRange(int button) { return button >= 0 && button < InputFrame::kMouseButtons; }

}  // namespace

void InputFrame::AddAxis(std::string_view name, float value) {
    // The maps compare with std::less<>, so the lookup needs no temporary string; one is built
    // only for a name's first value.
    auto it = axes.find(name);
    if (it == axes.end())
        axes.emplace(std::string(name), value);
    else
        it->second += value;
}

void InputFrame::HoldButton(std::string_view name) { held_buttons.emplace(name); }
void InputFrame::TapButton(std::string_view name) { tapped_buttons.emplace(name); }

void InputFrame::HoldKey(KeyCode key) {
    if (KeyInRange(key)) held_keys.set(static_cast<size_t>(key));
}

void InputFrame::TapKey(KeyCode key) {
    if (KeyInRange(key)) tapped_keys.set(static_cast<size_t>(key));
}

void InputFrame::HoldMouseButton(int button) {
    if (MouseInRange(button)) held_mouse.set(static_cast<size_t>(button));
}

void InputFrame::TapMouseButton(int button) {
    if (MouseInRange(button)) tapped_mouse.set(static_cast<size_t>(button));
}
