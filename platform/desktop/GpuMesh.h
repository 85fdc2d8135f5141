// GpuMesh.h -- one mesh's vertex array, buffers and submesh ranges on the GPU.
#pragma once

#include <vector>

#include "platform/desktop/MeshPacking.h"
#include "platform/desktop/VertexLayout.h"

class Mesh;

class GpuMesh {
public:
    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // Uploads what changed since the last Sync: geometry and indices when the geometry counter
    // moved, only the colour buffer when just the colours did. Returns what was uploaded.
    MeshUploadPlan Sync(const Mesh& mesh);

    int subMeshCount() const { return static_cast<int>(ranges_.size()); }
    bool SubmeshEmpty(int submesh) const;
    // Binds the vertex array; then DrawSubmesh for each submesh drawn.
    void Bind() const;
    void DrawSubmesh(int submesh) const;

private:
    SurfaceBuffers buffers_;
    std::vector<PackedIndices::Range> ranges_;
    MeshUploadState state_;
};
