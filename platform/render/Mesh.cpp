// Mesh.cpp -- attribute and triangle storage kept consistent, bounds and normals.
#include "platform/render/Mesh.h"

#include <algorithm>
#include <utility>

namespace {
// Stores a mesh's arrays and keeps their lengths and indices in step whenever one is replaced.
// Vertices come first, since attributes and triangles are checked against the current vertex
// count. The copying and moving setters share templated helpers, which validate before they assign
// and then advance the matching change counter. This empty list is what GetTriangles refers to for
// a submesh out of range.
const std::vector<int> kNoTriangles;
}

// Runs after vertices_ has been replaced, with the old count passed in. An equal count returns
// early, because every attribute length and index is still valid.
void Mesh::AfterVertexCountChange(size_t previous) {
    const size_t n = vertices_.size();
    if (n == previous) return;
    if (normals_.size() != n) normals_.clear();
    if (uv_.size() != n) uv_.clear();
    if (colors_.size() != n) {
        // Colours have their own counter, so it moves here only if some are really dropped. The
        // geometry counter is left to AssignVertices, which advances it on every call.
        if (!colors_.empty()) ++colors_version_;
        colors_.clear();
    }
    // Only a smaller count can leave an index out of range. Going from 8 vertices to 4 empties a
    // list that uses index 5 but keeps one that uses 0 to 3.
    if (n < previous) {
        for (auto& tris : submeshes_)
            if (std::any_of(tris.begin(), tris.end(), [n](int i) { return static_cast<size_t>(i) >= n; }))
                tris.clear();
    }
}

namespace {
// Takes a per-vertex attribute when it is empty or one per vertex. Copy assignment keeps the
// mesh's own storage when it is large enough; a moved vector is taken whole.
template <class T, class In>
bool AssignAttribute(std::vector<T>& dst, In&& src, size_t vertexCount, uint64_t& version) {
    // Checked before the forward below, so a refused call leaves a moved-in vector untouched.
    if (!src.empty() && src.size() != vertexCount) return false;
    dst = std::forward<In>(src);
    ++version;
    return true;
}
}  // namespace

template <class In>
void Mesh::AssignVertices(In&& vertices) {
    // The old size must be read before the assignment overwrites it.
    const size_t previous = vertices_.size();
    vertices_ = std::forward<In>(vertices);
    AfterVertexCountChange(previous);
    RecalculateBounds();
    ++geometry_version_;
}

void Mesh::SetVertices(const std::vector<Vector3>& vertices) { AssignVertices(vertices); }
void Mesh::SetVertices(std::vector<Vector3>&& vertices) { AssignVertices(std::move(vertices)); }

bool Mesh::SetNormals(const std::vector<Vector3>& normals) {
    return AssignAttribute(normals_, normals, vertices_.size(), geometry_version_);
}
bool Mesh::SetNormals(std::vector<Vector3>&& normals) {
    return AssignAttribute(normals_, std::move(normals), vertices_.size(), geometry_version_);
}
bool Mesh::SetUVs(const std::vector<Vector2>& uv) { return AssignAttribute(uv_, uv, vertices_.size(), geometry_version_); }
bool Mesh::SetUVs(std::vector<Vector2>&& uv) {
    return AssignAttribute(uv_, std::move(uv), vertices_.size(), geometry_version_);
}
bool Mesh::SetColors(const std::vector<Color>& colors) {
    return AssignAttribute(colors_, colors, vertices_.size(), colors_version_);
}
bool Mesh::SetColors(std::vector<Color>&& colors) {
    return AssignAttribute(colors_, std::move(colors), vertices_.size(), colors_version_);
}

void Mesh::SetSubMeshCount(int count) {
    const size_t n = static_cast<size_t>(std::max(0, count));
    // An unchanged count leaves the counter alone, which avoids a needless upload.
    if (n == submeshes_.size()) return;
    submeshes_.resize(n);
    ++geometry_version_;
}

bool Mesh::TrianglesFit(const std::vector<int>& triangles, int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return false;
    if (triangles.size() % 3 != 0) return false;
    const int n = vertexCount();
    // An empty list passes both this and the multiple-of-3 test, so it can be used to clear a
    // submesh.
    return std::all_of(triangles.begin(), triangles.end(), [n](int i) { return i >= 0 && i < n; });
}

template <class In>
bool Mesh::AssignTriangles(In&& triangles, int submesh) {
    if (!TrianglesFit(triangles, submesh)) return false;
    submeshes_[static_cast<size_t>(submesh)] = std::forward<In>(triangles);
    ++geometry_version_;
    return true;
}

bool Mesh::SetTriangles(const std::vector<int>& triangles, int submesh) { return AssignTriangles(triangles, submesh); }
bool Mesh::SetTriangles(std::vector<int>&& triangles, int submesh) {
    return AssignTriangles(std::move(triangles), submesh);
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) return kNoTriangles;
    // The reference points into submeshes_, so a later SetSubMeshCount may invalidate it.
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
    // Resizing comes first because SetSubMeshCount(0) may have left no list at index 0.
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
    // Starting from a real vertex, not zero, keeps the origin out of the box when the mesh lies
    // away from it.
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
            // These lookups have no range check; they rely on TrianglesFit and
            // AfterVertexCountChange keeping every index below the vertex count.
            const Vector3& a = vertices_[static_cast<size_t>(tris[t])];
            const Vector3& b = vertices_[static_cast<size_t>(tris[t + 1])];
            const Vector3& c = vertices_[static_cast<size_t>(tris[t + 2])];
            // Front faces run clockwise seen from outside, so this cross product points out;
            // its length (twice the area) weights the sum.
            const Vector3 n = Vector3::Cross(b - a, c - a);
            // Triangles that share a vertex index blend into one smooth normal; a hard edge needs
            // separate vertices at the same position.
            for (size_t k = 0; k < 3; ++k) sum[static_cast<size_t>(tris[t + k])] += n;
        }
    for (Vector3& n : sum) n = n.normalized();
    // The sum has one entry per vertex, so it can replace normals_ without the length check in
    // SetNormals.
    normals_ = std::move(sum);
    ++geometry_version_;
}
