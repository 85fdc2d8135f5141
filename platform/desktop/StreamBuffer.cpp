// StreamBuffer.cpp -- orphaning upload of per-frame geometry.
#include "platform/desktop/StreamBuffer.h"

#include "platform/desktop/Gl.h"

StreamBuffer::~StreamBuffer() { buffers_.Destroy(); }

void StreamBuffer::Upload(const std::vector<float>& geometry, const std::vector<uint8_t>& colors,
                          const std::vector<uint32_t>& indices) {
    if (!buffers_.created())
        buffers_.Create();
    else
        glBindVertexArray(buffers_.vao);
    // Re-specifying the whole store each time lets the driver hand out fresh memory instead of
    // waiting for last frame's draws to finish with the old one.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.geometry);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.size() * sizeof(float)), geometry.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.colors);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors.size()), colors.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void StreamBuffer::Bind() const { glBindVertexArray(buffers_.vao); }

void StreamBuffer::Draw(size_t firstIndex, size_t count) const {
    if (count == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}
