// PixelImage.h -- an 8-bit RGBA picture in memory, top row first, as screenshots are kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;   // width * height * 4 bytes, row 0 at the top

    bool empty() const { return width <= 0 || height <= 0; }
    // Precondition: 0 <= x < width, 0 <= y < height (y from the top).
    Color32 PixelAt(int x, int y) const;

    // PNG through stb; false if the file cannot be written or the image is empty.
    bool WritePng(const std::string& path) const;
    // Reads a PNG (any channel count, converted to RGBA); an empty image on failure.
    static PixelImage ReadPng(const std::string& path);
};
