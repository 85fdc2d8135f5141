// VertexLayout.cpp -- vertex array and attribute pointers of the surface layout.
#include "platform/desktop/VertexLayout.h"

#include "platform/desktop/Gl.h"
#include "platform/desktop/ShaderSources.h"

// Builds the vertex array and buffers that surfaces are drawn from, and frees them again. Each
// attribute pointer captures the GL_ARRAY_BUFFER bound at that moment, so geometry must be bound
// before the first three and colors before the last.
void SurfaceBuffers::Create() {
    using namespace shader_sources;
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &geometry);
    glGenBuffers(1, &colors);
    glGenBuffers(1, &indices);
    glBindVertexArray(vao);
    constexpr GLsizei stride = 8 * sizeof(float);
    glBindBuffer(GL_ARRAY_BUFFER, geometry);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(kUV);
    glVertexAttribPointer(kUV, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindBuffer(GL_ARRAY_BUFFER, colors);
    glEnableVertexAttribArray(kColor);
    // GL_TRUE maps bytes 0 to 255 onto 0.0 to 1.0 in the shader.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, 4, reinterpret_cast<void*>(0));
    // The vertex array records this binding, so it must be made while vao is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

// Zeroing the names makes a second call do nothing and created() answer false.
void SurfaceBuffers::Destroy() {
    if (indices) glDeleteBuffers(1, &indices);
    if (colors) glDeleteBuffers(1, &colors);
    if (geometry) glDeleteBuffers(1, &geometry);
    if (vao) glDeleteVertexArrays(1, &vao);
    vao = geometry = colors = indices = 0;
}
