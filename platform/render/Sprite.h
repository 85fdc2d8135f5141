// Sprite.h -- a rectangle of a texture with a pivot, as images and sprite renderers show it.
#pragma once

#include <memory>
#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

class Texture2D;

class Sprite {
public:
    // `rect` is in texels of `texture`, origin bottom-left; `pivot` is normalised within the
    // rect (0.5, 0.5 is the centre); `pixelsPerUnit` texels make one world unit when the sprite
    // is drawn in the scene.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = Vector2(0.5f, 0.5f), float pixelsPerUnit = 100.0f);
    // The whole texture, pivot in the centre.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture);

    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot = Vector2(0.5f, 0.5f);
    float pixelsPerUnit = 100.0f;

    // `rect` in normalised texture coordinates; all zero without a texture or with an empty one.
    Rect uvRect() const;
    // Size in world units (rect size / pixelsPerUnit); zero when pixelsPerUnit is not positive.
    Vector2 worldSize() const;
};
