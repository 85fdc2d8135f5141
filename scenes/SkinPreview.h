// SkinPreview.h -- shows the player material's current texture in an image.
#pragma once

#include <memory>

#include "platform/core/Component.h"

class Material;
class Texture2D;

// On an object with an Image: the image's sprite follows the material's main texture.
class SkinPreview : public Component {
public:
    std::shared_ptr<Material> material;

    void LateUpdate() override;

private:
    std::shared_ptr<Texture2D> shown_;
};
