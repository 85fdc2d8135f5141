// GpuTexture.h -- a Texture2D on the GPU, re-uploaded when its version moves.
#pragma once

#include <cstdint>

class Texture2D;

class GpuTexture {
public:
    GpuTexture() = default;
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Uploads the pixels when Apply() was called since the last Sync, and the sampling state when
    // the filter or wrap mode changed. Returns true when pixels were uploaded.
    bool Sync(const Texture2D& texture);
    unsigned id() const { return id_; }

    // A texture filled with `rgba` (one texel each), for the default white texture.
    void CreateSolid(uint32_t rgba);

private:
    void ApplySampling(int filter, int wrap);

    unsigned id_ = 0;
    uint64_t version_ = 0;   // 0: never uploaded (Texture2D versions start at 1)
    int width_ = -1;
    int height_ = -1;
    int filter_ = -1;
    int wrap_ = -1;
};
