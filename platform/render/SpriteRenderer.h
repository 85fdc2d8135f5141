// SpriteRenderer.h -- draws a sprite as a quad in the object's xy plane, tinted and flippable.
#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

class Sprite;

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    // Mirror the picture about the pivot along x / y.
    bool flipX = false;
    bool flipY = false;

    // The sprite's world size placed around its pivot (flips mirror the offset), zero depth.
    Bounds localBounds() const override;
    bool HasSomethingToDraw() const override;
};
