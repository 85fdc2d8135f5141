// Mesh.cpp -- attribute and triangle storage kept consistent, bounds and normals.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <utility>

namespace {
const std::vector<int> kNoTriangles;
}

void Mesh::AfterVertexCountChange(size_t previous) {
    const size_t n = vertices_.size();
    if (n == previous) return;
    if (normals_.size() != n) normals_.clear();
    if (uv_.size() != n) uv_.clear();
    if (colors_.size() != n) {
        if (!colors_.empty()) ++colors_version_;
        colors_.clear();
    }
    if (n < previous) {
        for (auto& tris : submeshes_)
            if (std::any_of(tris.begin(), tris.end(), [n](int i) { return static_cast<size_t>(i) >= n; }))
                tris.clear();
    }
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) {
    const size_t previous = vertices_.size();
    vertices_.assign(vertices.begin(), vertices.end());
    AfterVertexCountChange(previous);
    RecalculateBounds();
    ++geometry_version_;
}

void Mesh::SetVertices(std::vector<Vector3>&& vertices) {
    const size_t previous = vertices_.size();
    vertices_ = std::move(vertices);
    AfterVertexCountChange(previous);
    RecalculateBounds();
    ++geometry_version_;
}

bool Mesh::SetNormals(const std::vector<Vector3>& normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) return false;
    normals_.assign(normals.begin(), normals.end());
    ++geometry_version_;
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3>&& normals) {
    if (!normals.empty() && normals.size() != vertices_.size()) return false;
    normals_ = std::move(normals);
    ++geometry_version_;
    return true;
}

bool Mesh::SetUVs(const std::vector<Vector2>& uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) return false;
    uv_.assign(uv.begin(), uv.end());
    ++geometry_version_;
    return true;
}

bool Mesh::SetUVs(std::vector<Vector2>&& uv) {
    if (!uv.empty() && uv.size() != vertices_.size()) return false;
    uv_ = std::move(uv);
    ++geometry_version_;
    return true;
}

bool Mesh::SetColors(const std::vector<Color>& colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) return false;
    colors_.assign(colors.begin(), colors.end());
    ++colors_version_;
    return true;
}

bool Mesh::SetColors(std::vector<Color>&& colors) {
    if (!colors.empty() && colors.size() != vertices_.size()) return false;
    colors_ = std::move(colors);
    ++colors_version_;
    return true;
}

void Mesh::SetSubMeshCount(int count) {
    const size_t n = static_cast<size_t>(std::max(0, count));
    if (n == submeshes_.size()) return;
    submeshes_.resize(n);
    ++geometry_version_;
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles, int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return false;
    if (triangles.size() % 3 != 0) return false;
    const int n = vertexCount();
    return std::all_of(triangles.begin(), triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

bool Mesh::SetTriangles(const std::vector<int>& triangles, int submesh) {
    if (!TrianglesFit(triangles, submesh)) return false;
    submeshes_[static_cast<size_t>(submesh)].assign(triangles.begin(), triangles.end());
    ++geometry_version_;
    return true;
}

bool Mesh::SetTriangles(std::vector<int>&& triangles, int submesh) {
    if (!TrianglesFit(triangles, submesh)) return false;
    submeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
    ++geometry_version_;
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return kNoTriangles;
    return submeshes_[static_cast<size_t>(submesh)];
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    all.reserve(indexCount());
    for (const auto& tris : submeshes_) all.insert(all.end(), tris.begin(), tris.end());
    return all;
}

size_t Mesh::indexCount() const {
    size_t n = 0;
    for (const auto& tris : submeshes_) n += tris.size();
    return n;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    submeshes_.resize(1);
    submeshes_[0].clear();
    bounds_ = Bounds();
    ++geometry_version_;
    ++colors_version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size());
    for (const auto& tris : submeshes_)
        for (size_t t = 0; t + 2 < tris.size(); t += 3) {
            const Vector3& a = vertices_[static_cast<size_t>(tris[t])];
            const Vector3& b = vertices_[static_cast<size_t>(tris[t + 1])];
            const Vector3& c = vertices_[static_cast<size_t>(tris[t + 2])];
            // Front faces run clockwise seen from outside, so this cross product points out;
            // its length (twice the area) weights the sum.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            for (size_t k = 0; k < 3; ++k) sum[static_cast<size_t>(tris[t + k])] += n;
        }
    for (Vector3& n : sum) n = n.normalized();
    normals_ = std::move(sum);
    ++geometry_version_;
}
