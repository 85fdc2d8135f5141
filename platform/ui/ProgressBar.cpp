// ProgressBar.cpp -- clamped value, fraction and portrait.
#include "platform/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Stores value and maximum as given, apart from NaN, and clamps on reading, so the setters may run
// in either order: 150 with a maximum of 100 reads 100, and 150 again once the maximum becomes
// 200.
float ProgressBar::value() const {
    if (!(maximum_ > 0.0f)) return 0.0f;
    return std::clamp(value_, 0.0f, maximum_);
}

void ProgressBar::SetValue(float v) { value_ = std::isnan(v) ? 0.0f : v; }
void ProgressBar::SetMaximum(float m) { maximum_ = std::isnan(m) ? 0.0f : m; }

void ProgressBar::Set(float v, float m) {
    SetMaximum(m);
    SetValue(v);
}

float ProgressBar::fraction() const { return maximum_ > 0.0f ? value() / maximum_ : 0.0f; }

void ProgressBar::SetPortrait(std::shared_ptr<Sprite> sprite) {
    portrait_ = std::move(sprite);
    // Passed on only at this call; assigning portraitImage later does not itself hand it the
    // sprite.
    if (Image* image = portraitImage.get()) image->sprite = portrait_;
}
