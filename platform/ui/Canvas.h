// Canvas.h -- the root of a group of widgets drawn over the screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Widgets are drawn while their canvas component is enabled (and, for a canvas inside another,
// every canvas above it). Canvases draw in ascending sortingOrder, equal orders in creation
// order; a nested canvas draws in its parent's hierarchy order and its own scaling is ignored.
//
// Scaling: with ScaleWithScreenSize (the default) one canvas unit is
// 2^lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight) pixels, so a
// 1920x1080 design fills any screen, matching width and height half each by default. The canvas
// rectangle is the screen size divided by that factor.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;
    // Pixels per unit with ConstantPixelSize.
    float scaleFactor = 1.0f;

    // Pixels per canvas unit on a screen of `screenSize` pixels; never zero or negative.
    float ScaleFactorFor(Vector2 screenSize) const;
    // True when no other canvas sits above this one.
    bool isRootCanvas() const;
};
