// RenderTexture.h -- an off-screen image a camera draws into (the minimap), sized in pixels.
#pragma once

#include <cstdint>
#include <string>

// Plain description: the window owns the GPU image and recreates it when version() changes.
class RenderTexture {
public:
    RenderTexture() = default;
    // Negative sizes count as 0.
    RenderTexture(int width, int height) { SetSize(width, height); }

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        ++version_;
    }
    // Starts at 1 (2 once sized by the constructor); moves on every size change.
    uint64_t version() const { return version_; }

private:
    int width_ = 0;
    int height_ = 0;
    uint64_t version_ = 1;
};
