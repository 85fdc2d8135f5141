// Atlas.h -- a texture atlas of block tiles: its grid, its material and whether it has holes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

class Material;

// A data asset shared by reference between the block set and its blocks; none of them owns it.
class Atlas {
public:
    // Asset name, for messages and the material.
    std::string name;
    // Tiles across and down the atlas image.
    int32_t width = 1;
    int32_t height = 1;
    // Its main texture is the atlas image; draws the submesh of this atlas.
    std::shared_ptr<Material> material;
    // The atlas has transparent texels; copied into every block that uses it.
    bool alpha = false;

    void SetMaterial(std::shared_ptr<Material> m) { material = std::move(m); }
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetWidth(int32_t w) { width = w; }
    int32_t GetWidth() const { return width; }
    void SetHeight(int32_t h) { height = h; }
    int32_t GetHeight() const { return height; }
    void SetAlpha(bool a) { alpha = a; }
    bool IsAlpha() const { return alpha; }
    float GetTileSizeX() const { return 1.0f / static_cast<float>(width); }
    float GetTileSizeY() const { return 1.0f / static_cast<float>(height); }
};
