// PersChoose.h -- the skin chooser: one of six textures becomes the player's material's main texture.
#pragma once

#include <array>
#include <memory>

#include "platform/core/Component.h"

class Material;
class Texture2D;

class PersChoose : public Component {
public:
    static constexpr int kSkinCount = 6;

    // 1-based.
    int number_pers = 1;
    bool change_mat = false;
    std::array<std::shared_ptr<Texture2D>, kSkinCount> textures;
    std::shared_ptr<Material> mat_pers;
    // 0-based.
    int choosen_skin = 0;

    // The change takes effect on the next frame and stores "Pers" (written, never read back).
    void Update() override;

    // `skin` is 0-based; a number outside 0-5 is ignored (it would index past the textures).
    void SkinChoose(int skin);
};
