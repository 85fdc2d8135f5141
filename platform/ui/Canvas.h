// Canvas.h -- the root of a group of widgets drawn over the screen or standing in the world.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
// ScreenSpaceOverlay: over everything, laid out on the screen. WorldSpace: a panel standing in
// the world at its transform's position (see WorldCanvasPlacement.h).
enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// Widgets are drawn while their canvas component is enabled (and, for a canvas inside another,
// every canvas above it). Canvases draw in ascending sortingOrder, equal orders in creation
// order; a nested canvas draws in its parent's hierarchy order and its own scaling is ignored.
//
// Scaling: with ScaleWithScreenSize (the default) one canvas unit is
// 2^lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight) pixels, so a
// 1920x1080 design fills any screen, matching width and height half each by default. The canvas
// rectangle is the screen size divided by that factor.
//
// A world-space canvas is a rectangle of worldCanvasSize canvas units whose centre stands at its
// transform's position, one unit spanning worldUnitsPerCanvasUnit world units (times the
// transform's lossy scale x and y); it always faces the camera, is hidden by what stands in front
// of it, and is not drawn while its centre is behind the camera or past its far plane. Its widgets
// lay out inside that rectangle exactly as on a screen canvas. Pointer presses pass through it (no
// hit tests), and only a root canvas can be world-space (a nested one follows its root).
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    // Pixels per unit with ConstantPixelSize.
    float scaleFactor = 1.0f;
    // WorldSpace only: the canvas rectangle in canvas units, and world units per canvas unit.
    Vector2 worldCanvasSize{400.0f, 200.0f};
    float worldUnitsPerCanvasUnit = 0.005f;

    // Pixels per canvas unit on a screen of `screenSize` pixels; never zero or negative.
    float ScaleFactorFor(Vector2 screenSize) const;
    // True when no other canvas sits above this one.
    bool isRootCanvas() const;
};
