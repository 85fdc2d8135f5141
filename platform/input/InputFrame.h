// InputFrame.h -- what all sources report in one frame, before edges are worked out.
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"

// Several sources write into one frame: axis values add up, holds and taps combine with OR, the
// last mouse position written wins and touches are listed in the order written. "Hold" means
// down now; "Tap" means pressed and released again since the last frame, so that a press
// shorter than a frame still reads as Down (and Up) in exactly one frame.
class InputFrame {
public:
    static constexpr int kMouseButtons = 7;

    void AddAxis(std::string_view name, float value);
    void HoldButton(std::string_view name);
    void TapButton(std::string_view name);
    void HoldKey(KeyCode key);
    void TapKey(KeyCode key);
    // Buttons outside 0..kMouseButtons-1 are ignored.
    void HoldMouseButton(int button);
    void TapMouseButton(int button);
    // Pixels, origin bottom-left.
    void SetMousePosition(Vector2 position) { mouse_position = position; }
    void AddTouch(const Touch& touch) { touches.push_back(touch); }

    std::map<std::string, float, std::less<>> axes;
    std::set<std::string, std::less<>> held_buttons;
    std::set<std::string, std::less<>> tapped_buttons;
    std::bitset<kKeyCodeLimit> held_keys;
    std::bitset<kKeyCodeLimit> tapped_keys;
    std::bitset<kMouseButtons> held_mouse;
    std::bitset<kMouseButtons> tapped_mouse;
    std::optional<Vector2> mouse_position;
    std::vector<Touch> touches;
    // Names of interface objects whose control is clicked this frame, in order.
    std::vector<std::string> clicked_widgets;
    // A device-clock reading (day, hour, minute) to use from this frame on.
    std::optional<std::array<int, 3>> clock;
};
