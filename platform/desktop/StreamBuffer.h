// StreamBuffer.h -- a vertex array refilled every frame (sprites and particles).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/desktop/VertexLayout.h"

class StreamBuffer {
public:
    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Replaces the contents: 8 floats and 4 colour bytes per vertex, 32-bit indices.
    void Upload(const std::vector<float>& geometry, const std::vector<uint8_t>& colors,
                const std::vector<uint32_t>& indices);
    void Bind() const;
    void Draw(size_t firstIndex, size_t count) const;

private:
    SurfaceBuffers buffers_;
};
