// GpuTexture.cpp -- texture upload with nearest or linear sampling.
#include "platform/desktop/GpuTexture.h"

#include "platform/desktop/Gl.h"
#include "platform/render/Texture2D.h"

GpuTexture::~GpuTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

void GpuTexture::ApplySampling(int filter, int wrap) {
    // Point filtering keeps pixel-art atlases sharp; no mipmaps, so that atlas tiles never bleed
    // into each other at a distance.
    const GLint f = filter == static_cast<int>(FilterMode::Point) ? GL_NEAREST : GL_LINEAR;
    const GLint w = wrap == static_cast<int>(TextureWrapMode::Clamp) ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
    filter_ = filter;
    wrap_ = wrap;
}

bool GpuTexture::Sync(const Texture2D& texture) {
    if (!id_) glGenTextures(1, &id_);
    const int filter = static_cast<int>(texture.filterMode);
    const int wrap = static_cast<int>(texture.wrapMode);
    const bool pixels = texture.version() != version_;
    if (!pixels && filter == filter_ && wrap == wrap_) return false;
    glBindTexture(GL_TEXTURE_2D, id_);
    if (filter != filter_ || wrap != wrap_) ApplySampling(filter, wrap);
    if (!pixels) return false;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) {
        // An empty texture samples as transparent black, like reading it on the CPU.
        const uint32_t clear = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
        width_ = height_ = 1;
    } else if (w == width_ && h == height_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, texture.data());
    } else {
        // Texel rows are stored bottom first, which is also GL's order for t = 0 upward.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, texture.data());
        width_ = w;
        height_ = h;
    }
    version_ = texture.version();
    return true;
}

void GpuTexture::CreateSolid(uint32_t rgba) {
    if (!id_) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    ApplySampling(static_cast<int>(FilterMode::Point), static_cast<int>(TextureWrapMode::Repeat));
    const uint8_t texel[4] = {static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                              static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    width_ = height_ = 1;
}
