// MeshPacking.cpp -- flat vertex and index arrays from a mesh.
#include "platform/desktop/MeshPacking.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"

// Flattens a mesh into arrays ready for GPU buffers: floats for geometry, bytes for colours, and
// one index list with a range per submesh. Geometry and colours are packed in the same vertex
// order, so the indices address both. MeshUploadState compares the mesh's change counters with the
// ones it last recorded. Plan only reads them, so Uploaded has to follow each upload or the same
// arrays are planned again.
uint8_t ChannelToByte(float v) {
    if (!(v > 0.0f)) return 0;   // also NaN
    if (v >= 1.0f) return 255;
    // 0.5 gives 127.5, which lround takes up to 128.
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

std::vector<float> PackGeometry(const Mesh& mesh) {
    const auto& pos = mesh.vertices();
    const auto& nrm = mesh.normals();
    const auto& uv = mesh.uv();
    const size_t n = pos.size();
    // An array of any other length counts as missing altogether, so nrm[i] and uv[i] below cannot
    // run past their ends.
    const bool has_normals = nrm.size() == n;
    const bool has_uv = uv.size() == n;
    std::vector<float> out;
    out.reserve(n * 8);
    for (size_t i = 0; i < n; ++i) {
        out.insert(out.end(), {pos[i].x, pos[i].y, pos[i].z});
        if (has_normals)
            out.insert(out.end(), {nrm[i].x, nrm[i].y, nrm[i].z});
        else
            out.insert(out.end(), {0.0f, 1.0f, 0.0f});
        if (has_uv)
            out.insert(out.end(), {uv[i].x, uv[i].y});
        else
            out.insert(out.end(), {0.0f, 0.0f});
    }
    return out;
}

std::vector<uint8_t> PackColors(const Mesh& mesh) {
    const size_t n = mesh.vertices().size();
    const auto& colors = mesh.colors();
    // Filled with 255 up front, so a colour count that does not match the vertices returns opaque
    // white.
    std::vector<uint8_t> out(n * 4, 255);
    if (colors.size() != n) return out;
    for (size_t i = 0; i < n; ++i) {
        out[i * 4 + 0] = ChannelToByte(colors[i].r);
        out[i * 4 + 1] = ChannelToByte(colors[i].g);
        out[i * 4 + 2] = ChannelToByte(colors[i].b);
        out[i * 4 + 3] = ChannelToByte(colors[i].a);
    }
    return out;
}

PackedIndices PackIndices(const Mesh& mesh) {
    PackedIndices out;
    out.indices.reserve(mesh.indexCount());
    const int n = mesh.vertexCount();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const std::vector<int>& tris = mesh.GetTriangles(s);
        PackedIndices::Range range;
        // Offsets count indices, not bytes or triangles: if submesh 0 keeps two triangles, submesh
        // 1 starts at 6.
        range.first = out.indices.size();
        // The mesh keeps its indices in range; whole triangles that are not are skipped anyway
        // so that no draw can read past the vertex buffer.
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const int a = tris[t], b = tris[t + 1], c = tris[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            out.indices.insert(out.indices.end(),
                               {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)});
        }
        range.count = out.indices.size() - range.first;
        // Pushed even when the range is empty, so that submeshes[s] still belongs to the mesh's
        // submesh s.
        out.submeshes.push_back(range);
    }
    return out;
}

MeshUploadPlan MeshUploadState::Plan(const Mesh& mesh) const {
    MeshUploadPlan plan;
    plan.geometry = mesh.geometryVersion() != geometry_version_;
    plan.colors = plan.geometry || mesh.colorsVersion() != colors_version_;
    return plan;
}

void MeshUploadState::Uploaded(const Mesh& mesh) {
    geometry_version_ = mesh.geometryVersion();
    colors_version_ = mesh.colorsVersion();
}
