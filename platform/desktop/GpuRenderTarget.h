// GpuRenderTarget.h -- the framebuffer a camera with a target texture draws into.
#pragma once

#include <cstdint>

class RenderTexture;

class GpuRenderTarget {
public:
    GpuRenderTarget() = default;
    ~GpuRenderTarget();
    GpuRenderTarget(const GpuRenderTarget&) = delete;
    GpuRenderTarget& operator=(const GpuRenderTarget&) = delete;

    // (Re)creates the colour texture and depth buffer when the size changed; false when the
    // texture has no pixels or the driver refuses the framebuffer.
    bool Sync(const RenderTexture& texture);
    void Bind() const;
    unsigned colorTexture() const { return color_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
    uint64_t version_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool complete_ = false;
};
