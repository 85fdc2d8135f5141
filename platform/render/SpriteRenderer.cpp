// SpriteRenderer.cpp -- the sprite's quad as a box around its pivot.
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Sprite.h"

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return Bounds();
    const Vector2 size = sprite->worldSize();
    // The pivot sits at the object's origin; the quad's centre is offset from it.
    float cx = (0.5f - sprite->pivot.x) * size.x;
    float cy = (0.5f - sprite->pivot.y) * size.y;
    if (flipX) cx = -cx;
    if (flipY) cy = -cy;
    return Bounds(Vector3(cx, cy, 0.0f), Vector3(size.x, size.y, 0.0f));
}

bool SpriteRenderer::HasSomethingToDraw() const {
    if (!sprite || !sprite->texture) return false;
    const Vector2 size = sprite->worldSize();
    return size.x > 0.0f && size.y > 0.0f;
}
