// GpuRenderTarget.cpp -- framebuffer with a colour texture and a depth renderbuffer.
#include "platform/desktop/GpuRenderTarget.h"

#include "platform/desktop/Gl.h"
#include "platform/render/RenderTexture.h"

// Owns a framebuffer with its colour texture and depth-stencil buffer, rebuilt whenever the render
// texture's version changes. Sync must run before Bind, and the destructor needs the GL context
// still current because it deletes GL objects.
GpuRenderTarget::~GpuRenderTarget() { Release(); }

void GpuRenderTarget::Release() {
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (color_) glDeleteTextures(1, &color_);
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    // Zeroed names make a second Release do nothing.
    depth_ = color_ = framebuffer_ = 0;
    complete_ = false;
}

bool GpuRenderTarget::Sync(const RenderTexture& texture) {
    // The stored result is returned as it is, so a refused framebuffer is not retried until the
    // version changes.
    if (texture.version() == version_) return complete_;
    version_ = texture.version();
    Release();
    width_ = texture.width();
    height_ = texture.height();
    if (width_ <= 0 || height_ <= 0) return false;
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    // The null pointer allocates storage without filling it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, and this texture has only level 0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Sync leaves the default framebuffer bound, so Bind is needed even right after a rebuild.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete_;
}

void GpuRenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
