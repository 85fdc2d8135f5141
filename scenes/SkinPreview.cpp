// SkinPreview.cpp -- a new sprite whenever the texture changes.
#include "scenes/SkinPreview.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

// Compares the material's texture with the last one shown, so a sprite is created just on a
// change; a null texture clears the image.
void SkinPreview::LateUpdate() {
    if (!material || material->mainTexture == shown_) return;
    shown_ = material->mainTexture;
    if (Image* image = GetComponent<Image>()) image->sprite = shown_ ? Sprite::Create(shown_) : nullptr;
}
