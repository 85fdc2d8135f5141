// PixelImage.cpp -- pixel access and PNG files through stb.
#include "platform/desktop/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

// Looks up pixels and moves the picture to and from PNG files, all on tightly packed rows of width
// * 4 bytes. In an image 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
Color32 PixelImage::PixelAt(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool PixelImage::WritePng(const std::string& path) const {
    // The size test keeps stb from reading past a buffer shorter than width and height claim.
    if (empty() || rgba.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

PixelImage PixelImage::ReadPng(const std::string& path) {
    PixelImage out;
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) return out;
    out.width = w;
    out.height = h;
    // Four channels were requested, so the buffer holds w * h * 4 bytes whatever `channels` says.
    out.rgba.assign(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return out;
}
