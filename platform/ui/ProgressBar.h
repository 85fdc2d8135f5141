// ProgressBar.h -- a bar filled to value / maximum, with a portrait beside it (HP and loading bars).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

class Sprite;

// The shown value is clamped to [0, maximum]: a killing hit may set a negative HP and the loading
// counter runs one past its maximum, and neither must draw outside the bar. A maximum of zero or
// below draws an empty bar. NaN counts as 0.
class ProgressBar : public Component {
public:
    Color fillColor{0.2f, 0.8f, 0.2f, 1.0f};
    Color backgroundColor{0.1f, 0.1f, 0.1f, 0.8f};
    // The image widget that shows the portrait; optional (the bar keeps the sprite either way).
    Ref<Image> portraitImage;

    // The value as set, clamped to [0, maximum] when read (so setting the maximum later re-clamps).
    float value() const;
    float maximum() const { return maximum_; }
    void SetValue(float v);
    void SetMaximum(float m);
    // Both at once, as the game sets its bars: (value, maximum).
    void Set(float v, float m);
    // value / maximum in [0, 1].
    float fraction() const;

    const std::shared_ptr<Sprite>& portrait() const { return portrait_; }
    void SetPortrait(std::shared_ptr<Sprite> sprite);

private:
    float value_ = 0.0f;
    float maximum_ = 100.0f;
    std::shared_ptr<Sprite> portrait_;
};
