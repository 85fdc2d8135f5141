// GpuMesh.cpp -- buffer upload and submesh draws.
#include "platform/desktop/GpuMesh.h"

#include <cstdint>

#include "platform/desktop/Gl.h"
#include "platform/render/Mesh.h"

// Mirrors a mesh in GPU buffers and draws its submeshes by index range. Sync asks the upload state
// what is stale, sends only that and records it as uploaded; Bind must then precede DrawSubmesh,
// which does not bind the vertex array itself.
GpuMesh::~GpuMesh() { buffers_.Destroy(); }

MeshUploadPlan GpuMesh::Sync(const Mesh& mesh) {
    const MeshUploadPlan plan = state_.Plan(mesh);
    if (!plan.any()) return plan;
    // The index upload below needs this vertex array bound, because the element buffer binding is
    // part of its state.
    if (!buffers_.created())
        buffers_.Create();
    else
        glBindVertexArray(buffers_.vao);
    if (plan.geometry) {
        const std::vector<float> geometry = PackGeometry(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_.geometry);
        // glBufferData copies the data, so the packed vector can be dropped afterwards.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.size() * sizeof(float)), geometry.data(),
                     GL_STATIC_DRAW);
        const PackedIndices packed = PackIndices(mesh);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.indices.size() * sizeof(uint32_t)),
                     packed.indices.data(), GL_STATIC_DRAW);
        ranges_ = packed.submeshes;
    }
    if (plan.colors) {
        const std::vector<uint8_t> colors = PackColors(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_.colors);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(colors.size()), colors.data(), GL_STATIC_DRAW);
    }
    // Unbinding keeps later element buffer binds from changing this mesh's vertex array.
    glBindVertexArray(0);
    state_.Uploaded(mesh);
    return plan;
}

bool GpuMesh::SubmeshEmpty(int submesh) const {
    return submesh < 0 || submesh >= subMeshCount() || ranges_[static_cast<size_t>(submesh)].count == 0;
}

void GpuMesh::Bind() const { glBindVertexArray(buffers_.vao); }

void GpuMesh::DrawSubmesh(int submesh) const {
    if (SubmeshEmpty(submesh)) return;
    const auto& r = ranges_[static_cast<size_t>(submesh)];
    // The offset is in bytes: a range starting at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(r.first * sizeof(uint32_t)));
}
