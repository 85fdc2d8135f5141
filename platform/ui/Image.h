// Image.h -- a sprite (or a plain colour rectangle when it has none), optionally partly filled.
#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

class Sprite;

enum class ImageType { Simple, Filled };
// Filled images show the part `fillAmount` of the sprite, growing from `fillOrigin`: for
// Horizontal 0 = left, 1 = right; for Vertical 0 = bottom, 1 = top; Radial360 sweeps clockwise
// from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;

    float fillAmount() const { return fill_amount_; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount);

private:
    float fill_amount_ = 1.0f;
};
