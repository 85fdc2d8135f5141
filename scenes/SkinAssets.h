// SkinAssets.h -- the player's six skins, painted in code, and the player's material they go on.
#pragma once

#include <array>
#include <memory>

class Material;
class Texture2D;

// Editor assets shared by both scenes, made on first use and kept for the process: the menu's
// chooser changes the material's texture and the world scene's player body draws with it.
struct SkinAssets {
    static constexpr int kCount = 6;
    // Texels on a side of a skin.
    static constexpr int kSize = 32;

    static const std::array<std::shared_ptr<Texture2D>, kCount>& Textures();
    // Starts with the first skin.
    static const std::shared_ptr<Material>& PlayerMaterial();

    // Skin `index` (0-5) painted afresh: hair band on top, face, shirt with the skin's own pattern,
    // trousers and boots, rows bottom first as textures are.
    static std::shared_ptr<Texture2D> Paint(int index);
};
