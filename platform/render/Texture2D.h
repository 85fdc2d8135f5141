// Texture2D.h -- an RGBA8 image that code fills texel by texel and the window uploads on Apply.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

// Point keeps texels sharp (pixel-art atlases); Bilinear blends neighbours.
enum class FilterMode { Point, Bilinear };
// How texture coordinates outside [0, 1] read.
enum class TextureWrapMode { Repeat, Clamp };

// Texel (0, 0) is the bottom-left corner and row 0 is the bottom row, the same orientation as
// texture coordinates (v = 0 at the bottom), so a Rect of normalised uv addresses texels directly.
// Pixel writes change only the CPU copy; Apply() publishes them by bumping version(), which the
// window compares against what it last uploaded.
class Texture2D {
public:
    Texture2D() = default;
    // Every texel starts transparent black. Negative sizes count as 0.
    Texture2D(int width, int height);

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;

    int width() const { return width_; }
    int height() const { return height_; }
    // Resizes to width x height, every texel transparent black; Apply() is still needed.
    void Reinitialize(int width, int height);

    // Writes outside the texture are ignored (never touch memory outside the image).
    void SetPixel(int x, int y, Color c);
    void SetPixel32(int x, int y, Color32 c);
    // Reads outside the texture follow wrapMode (Repeat wraps, Clamp takes the nearest edge).
    // An empty texture reads transparent black.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    // Sampling at normalised uv with the texture's filterMode and wrapMode.
    Color GetPixelBilinear(float u, float v) const;

    // Whole-image writes; rows bottom first. Returns false (and changes nothing) unless the
    // array holds exactly width * height texels.
    bool SetPixels32(const std::vector<Color32>& texels);
    bool SetPixels(const std::vector<Color>& texels);
    // Fills a block of texels; the part outside the texture is ignored.
    void FillRect(int x, int y, int blockWidth, int blockHeight, Color32 c);

    const std::vector<Color32>& GetPixels32() const { return texels_; }
    // Raw RGBA8 bytes, rows bottom first, for upload.
    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(texels_.data()); }

    // Marks the pixels as ready for the GPU.
    void Apply() { ++version_; }
    // Starts at 1 so that a renderer's "uploaded version" of 0 means never uploaded.
    uint64_t version() const { return version_; }

private:
    int Index(int x, int y) const { return y * width_ + x; }
    int WrapX(int x) const;
    int WrapY(int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> texels_;
    uint64_t version_ = 1;
};
