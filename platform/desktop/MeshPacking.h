// MeshPacking.h -- a mesh turned into the flat arrays the GPU takes, and what needs re-uploading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Mesh;

// A colour channel as a byte: [0, 1] scaled to 0..255 and rounded; below 0 and NaN read 0.
uint8_t ChannelToByte(float v);

// Geometry: 8 floats per vertex (position xyz, normal xyz, uv). Missing normals read (0, 1, 0)
// and missing uv (0, 0), so every vertex layout is complete.
std::vector<float> PackGeometry(const Mesh& mesh);
// Colours: 4 bytes per vertex, each channel clamped to [0, 1]; missing colours read white.
std::vector<uint8_t> PackColors(const Mesh& mesh);

struct PackedIndices {
    struct Range {
        size_t first = 0;   // offset into `indices`
        size_t count = 0;
    };
    std::vector<uint32_t> indices;   // every submesh's triangles, one after the other
    std::vector<Range> submeshes;    // one per submesh, empty ones included
};
PackedIndices PackIndices(const Mesh& mesh);

// Which arrays of a mesh differ from what was last uploaded (by the mesh's change counters).
// A geometry change carries the colours too: their count may have changed with the vertices.
struct MeshUploadPlan {
    bool geometry = false;
    bool colors = false;
    bool any() const { return geometry || colors; }
};

class MeshUploadState {
public:
    MeshUploadPlan Plan(const Mesh& mesh) const;
    // Records that `mesh` as it is now is on the GPU.
    void Uploaded(const Mesh& mesh);

private:
    uint64_t geometry_version_ = 0;   // 0: never uploaded (mesh counters start at 1)
    uint64_t colors_version_ = 0;
};
