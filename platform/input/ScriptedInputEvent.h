// ScriptedInputEvent.h -- one timed step of a scripted input timeline.
#pragma once

#include <string>

#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

enum class ScriptedInputAction {
    Axis,           // name, value.x: held from then on (0 lets go)
    Press,          // name: button held from then on
    Release,        // name
    Tap,            // name: pressed and released within one frame
    Key,            // key: pressed and released within one frame
    KeyDown,        // key: held from then on
    KeyUp,          // key
    Look,           // value: "Mouse X" and "Mouse Y" deltas for one frame
    MouseDown,      // index: mouse button held from then on
    MouseUp,        // index
    MouseClick,     // index: pressed and released within one frame
    MouseMove,      // value: pointer position in pixels, origin bottom-left
    TouchBegan,     // index: finger id, value: position
    TouchMoved,
    TouchEnded,
    TouchCanceled,
    LookAt,         // name: turn the view toward the named scene object (ScriptInputSource::onLookAt)
    Click,          // name: the interface control on the object of that name, clicked once
    Clock,          // index: day of the month, value: (hour, minute) of the device clock from then on
};

struct ScriptedInputEvent {
    float at = 0.0f;    // unscaled seconds since start
    ScriptedInputAction action = ScriptedInputAction::Axis;
    std::string name;
    KeyCode key = KeyCode::None;
    int index = 0;
    Vector2 value;
    int line = 0;       // source line, 0 for steps built in code
    // Touch steps only: `value` is a fraction of the screen's width and height (0 to 1, origin
    // bottom-left), turned into pixels when the step is played, so that a swipe fits any window.
    bool screenFraction = false;
};
