// Texture2D.cpp -- texel storage, reads with wrapping, bilinear sampling.
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace {

Color ToColor(Color32 c) {
    constexpr float k = 1.0f / 255.0f;
    return {c.r * k, c.g * k, c.b * k, c.a * k};
}

// Clamping first keeps the result within a byte, and rounding to nearest takes 0.5 to 128 where a
// plain cast would give 127.
uint8_t ToByte(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

Color32 ToColor32(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

// Old texels are discarded even when the size stays the same.
void Texture2D::Reinitialize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    texels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32(0, 0, 0, 0));
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, ToColor32(c)); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    texels_[static_cast<size_t>(Index(x, y))] = c;
}

// Needs a width above zero: otherwise the clamp range is reversed or the remainder divides by
// zero. GetPixel32 returns early for an empty texture, so it never gets here with one.
int Texture2D::WrapX(int x) const {
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(x, 0, width_ - 1);
    int m = x % width_;
    // The remainder keeps the sign of x: with width 4, x = -1 gives -1, which becomes column 3.
    return m < 0 ? m + width_ : m;
}

int Texture2D::WrapY(int y) const {
    if (wrapMode == TextureWrapMode::Clamp) return std::clamp(y, 0, height_ - 1);
    int m = y % height_;
    return m < 0 ? m + height_ : m;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (width_ == 0 || height_ == 0) return Color32(0, 0, 0, 0);
    return texels_[static_cast<size_t>(Index(WrapX(x), WrapY(y)))];
}

Color Texture2D::GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::clear();
    // Texel centres sit at (i + 0.5) / size.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    // Floor, not a cast, because fx can be negative: u = 0 gives fx = -0.5, so x0 = -1 and tx =
    // 0.5. GetPixel then resolves column -1 through wrapMode, so Repeat blends in the opposite
    // edge and Clamp repeats column 0.
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    // Point skips the half-texel shift, since it wants the texel containing the point: u = 0.5 at
    // width 4 reads column 2, while bilinear mixes columns 1 and 2 equally.
    if (filterMode == FilterMode::Point) {
        return GetPixel(static_cast<int>(std::floor(u * static_cast<float>(width_))),
                        static_cast<int>(std::floor(v * static_cast<float>(height_))));
    }
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

bool Texture2D::SetPixels32(const std::vector<Color32>& texels) {
    if (texels.size() != texels_.size()) return false;
    texels_ = texels;
    return true;
}

bool Texture2D::SetPixels(const std::vector<Color>& texels) {
    if (texels.size() != texels_.size()) return false;
    // Converts in place without growing texels_, which is why the sizes must match first.
    std::transform(texels.begin(), texels.end(), texels_.begin(), ToColor32);
    return true;
}

void Texture2D::FillRect(int x, int y, int blockWidth, int blockHeight, Color32 c) {
    // Clipping the start does not move the end: x = -2 with blockWidth 5 fills columns 0 to 2. A
    // block wholly outside leaves the end at or before the start, so the loops do nothing.
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    // In 64 bits so that a huge block cannot overflow the end coordinate.
    const int x1 = static_cast<int>(std::min<long long>(width_, static_cast<long long>(x) + std::max(0, blockWidth)));
    const int y1 = static_cast<int>(std::min<long long>(height_, static_cast<long long>(y) + std::max(0, blockHeight)));
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) texels_[static_cast<size_t>(Index(xx, yy))] = c;
}
