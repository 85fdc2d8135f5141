// StreamBuffer.cpp -- orphaning upload of per-frame geometry.
#include "platform/desktop/StreamBuffer.h"

#include "platform/desktop/Gl.h"
#include "platform/desktop/ShaderSources.h"

StreamBuffer::~StreamBuffer() {
    if (index_buffer_) glDeleteBuffers(1, &index_buffer_);
    if (color_vbo_) glDeleteBuffers(1, &color_vbo_);
    if (geometry_vbo_) glDeleteBuffers(1, &geometry_vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void StreamBuffer::Upload(const std::vector<float>& geometry, const std::vector<uint8_t>& colors,
                          const std::vector<uint32_t>& indices) {
    using namespace shader_sources;
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &geometry_vbo_);
        glGenBuffers(1, &color_vbo_);
        glGenBuffers(1, &index_buffer_);
        glBindVertexArray(vao_);
        constexpr GLsizei stride = 8 * sizeof(float);
        glBindBuffer(GL_ARRAY_BUFFER, geometry_vbo_);
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(kUV);
        glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
        glBindBuffer(GL_ARRAY_BUFFER, color_vbo_);
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 4, reinterpret_cast<void*>(0));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    } else {
        glBindVertexArray(vao_);
    }
    // Re-specifying the whole store each time lets the driver hand out fresh memory instead of
    // waiting for last frame's draws to finish with the old one.
    glBindBuffer(GL_ARRAY_BUFFER, geometry_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.size() * sizeof(float)), geometry.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, color_vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors.size()), colors.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
}

void StreamBuffer::Bind() const { glBindVertexArray(vao_); }

void StreamBuffer::Draw(size_t firstIndex, size_t count) const {
    if (count == 0) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}
