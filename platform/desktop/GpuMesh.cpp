// GpuMesh.cpp -- buffer upload and submesh draws.
#include "platform/desktop/GpuMesh.h"

#include <cstdint>

#include "platform/desktop/Gl.h"
#include "platform/desktop/ShaderSources.h"
#include "platform/render/Mesh.h"

GpuMesh::~GpuMesh() {
    if (index_buffer_) glDeleteBuffers(1, &index_buffer_);
    if (color_vbo_) glDeleteBuffers(1, &color_vbo_);
    if (geometry_vbo_) glDeleteBuffers(1, &geometry_vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

MeshUploadPlan GpuMesh::Sync(const Mesh& mesh) {
    const MeshUploadPlan plan = state_.Plan(mesh);
    if (!plan.any()) return plan;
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
    if (plan.geometry) {
        const std::vector<float> geometry = PackGeometry(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, geometry_vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.size() * sizeof(float)), geometry.data(),
                     GL_STATIC_DRAW);
        const PackedIndices packed = PackIndices(mesh);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.indices.size() * sizeof(uint32_t)),
                     packed.indices.data(), GL_STATIC_DRAW);
        ranges_ = packed.submeshes;
    }
    if (plan.colors) {
        const std::vector<uint8_t> colors = PackColors(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, color_vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors.size()), colors.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    state_.Uploaded(mesh);
    return plan;
}

bool GpuMesh::SubmeshEmpty(int submesh) const {
    return submesh < 0 || submesh >= subMeshCount() || ranges_[static_cast<size_t>(submesh)].count == 0;
}

void GpuMesh::Bind() const { glBindVertexArray(vao_); }

void GpuMesh::DrawSubmesh(int submesh) const {
    if (SubmeshEmpty(submesh)) return;
    const auto& r = ranges_[static_cast<size_t>(submesh)];
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(r.first * sizeof(uint32_t)));
}
