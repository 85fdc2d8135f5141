// Cursor.h -- the pointer's visibility and lock, set by the game, honoured by the window.
#pragma once

enum class CursorLockMode { None, Locked, Confined };

struct Cursor {
    static inline bool visible = true;
    // Locked: held at the window centre, only its movement reads as "Mouse X"/"Mouse Y".
    static inline CursorLockMode lockState = CursorLockMode::None;
};
