// Input.h -- the touch-controls facade: named axes and buttons, keys, mouse, touches.
#pragma once

#include <string_view>

#include "platform/input/Cursor.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector3.h"

// Reads the frame state of the current InputSystem (sampled at the start of the frame); with
// none installed everything reads neutral. Axes: "Horizontal", "Vertical", "Mouse X",
// "Mouse Y", "HorizontalMap", "VerticalMap"; buttons: "Jump", "Snareball"; the action button is
// KeyCode::Slash (47). Unknown names read 0 / false.
class Input {
public:
    // The touch controls report stick positions directly, so both answer the same value.
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin bottom-left, z = 0.
    static Vector3 mousePosition();
    static int touchCount();
    // Out of range answers a Touch with fingerId -1 and phase Canceled.
    static Touch GetTouch(int index);
    // Any key, mouse button or named button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();
    // True when the interface took this frame's pointer: game code that acts on raw clicks
    // (editing the world) leaves such clicks alone.
    static bool pointerTaken();
};
