// Sprite.cpp -- sprite construction and derived sizes.
#include "platform/render/Sprite.h"

#include "platform/render/Texture2D.h"

// Builds sprites from a texture and a texel rectangle, then derives uv and world size from the
// current fields on each call, so later edits to them take effect. The whole-texture overload only
// measures the texture and hands over to the full one.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->name = texture->name;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture) {
    // The size is read before the move below empties the pointer.
    Rect whole = texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()))
                         : Rect();
    return Create(std::move(texture), whole);
}

Rect Sprite::uvRect() const {
    if (!texture || texture->width() == 0 || texture->height() == 0) return Rect();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // A rect starting at x = 16 in a texture 64 wide gives u = 0.25.
    return Rect(rect.x / w, rect.y / h, rect.width / w, rect.height / h);
}

Vector2 Sprite::worldSize() const {
    if (pixelsPerUnit <= 0.0f) return Vector2::zero();
    return Vector2(rect.width / pixelsPerUnit, rect.height / pixelsPerUnit);
}
