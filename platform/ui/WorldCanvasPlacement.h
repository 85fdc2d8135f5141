// WorldCanvasPlacement.h -- where a world-space canvas stands on a camera's screen.
#pragma once

#include <optional>

#include "platform/math/Rect.h"

class Camera;
class Canvas;

// A world-space canvas as a camera sees it. The canvas faces the camera, so every point of it
// lies at the same distance along the camera's forward: it covers an upright rectangle of the
// screen, scaled evenly, at one depth.
struct WorldCanvasPlacement {
    // The whole canvas rectangle in GUI pixels (origin top-left, y down).
    Rect rect;
    // Pixels per canvas unit at the canvas's distance (font sizes are in canvas units).
    float pixelsPerUnit = 1.0f;
    // Window depth of the canvas's plane: 0 on the near plane, 1 on the far plane.
    float depth = 0.0f;
    // Distance of its centre along the camera's forward, world units.
    float distance = 0.0f;

    // Nothing when `canvas` is not world-space, its size or scale is empty, its centre is not
    // strictly between the camera's near and far planes, or it lies wholly outside the camera's
    // pixel rect. `guiScreenHeight`: the height in pixels of the screen that GUI y runs down.
    static std::optional<WorldCanvasPlacement> Of(const Canvas& canvas, const Camera& camera, float guiScreenHeight);
};
