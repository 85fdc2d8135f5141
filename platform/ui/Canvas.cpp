// Canvas.cpp -- canvas scaling and nesting.
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Written as a negated conjunction so that NaN sizes, which fail every comparison, also take
    // the neutral factor 1 and never reach the logarithms.
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        return 1.0f;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float log_w = std::log2(screenSize.x / referenceResolution.x);
    const float log_h = std::log2(screenSize.y / referenceResolution.y);
    // Interpolates in log space: a 1920x2160 screen against 1920x1080 gives logs 0 and 1, so match
    // 0.5 yields 2^0.5, about 1.41.
    return std::exp2(log_w + (log_h - log_w) * match);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}
