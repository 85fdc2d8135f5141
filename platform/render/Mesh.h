// Mesh.h -- vertices, per-vertex attributes and triangle lists per submesh, with change counters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// Shared by pointer (std::shared_ptr<Mesh>). The mesh keeps itself consistent at all times, so
// that the window can upload it without checks:
// - normals, uv and colors are each either empty or exactly vertexCount() long;
// - every triangle index lies in [0, vertexCount()) and every triangle list is a multiple of 3.
// Setters that would break this refuse (return false, change nothing).
//
// Two change counters let the window upload only what changed: geometryVersion() moves on any
// change of vertices, normals, uv or triangles, colorsVersion() on any change of the colours, so
// a light-only rebuild (new colours, same geometry) re-uploads the colours alone. Both start at 1.
//
// Front faces run clockwise seen from outside (left-handed axes): for a triangle (a, b, c),
// Cross(b - a, c - a) points out of the surface.
class Mesh {
public:
    std::string name;

    // --- per-vertex data ---
    // Setting vertices recalculates bounds. A vertex count different from before drops the
    // attributes whose length no longer matches and empties the triangle lists that reference
    // vertices past the new count.
    void SetVertices(const std::vector<Vector3>& vertices);
    void SetVertices(std::vector<Vector3>&& vertices);
    // Empty clears the attribute; any other length must equal vertexCount().
    bool SetNormals(const std::vector<Vector3>& normals);
    bool SetNormals(std::vector<Vector3>&& normals);
    bool SetUVs(const std::vector<Vector2>& uv);
    bool SetUVs(std::vector<Vector2>&& uv);
    // Vertex colours; for block chunks: block light in r, g, b and sun light in a.
    bool SetColors(const std::vector<Color>& colors);
    bool SetColors(std::vector<Color>&& colors);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Color>& colors() const { return colors_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // --- submeshes ---
    // A new or cleared mesh has one (empty) submesh. Growing adds empty lists; shrinking drops
    // the last ones. Counts below 0 count as 0.
    int subMeshCount() const { return static_cast<int>(submeshes_.size()); }
    void SetSubMeshCount(int count);
    // Replaces the triangle list of `submesh`. Refuses a submesh outside [0, subMeshCount()),
    // a length that is not a multiple of 3, or an index outside [0, vertexCount()).
    bool SetTriangles(const std::vector<int>& triangles, int submesh);
    bool SetTriangles(std::vector<int>&& triangles, int submesh);
    // Empty for a submesh outside [0, subMeshCount()).
    const std::vector<int>& GetTriangles(int submesh) const;
    // Every submesh's triangles, one list after the other.
    std::vector<int> triangles() const;
    size_t indexCount() const;

    // --- whole mesh ---
    // Empties every array, leaves one empty submesh and zero bounds; both counters move.
    void Clear();
    // Axis-aligned box of the vertices in the mesh's own space; zero for no vertices.
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    // Face normals averaged per vertex, weighted by triangle area (for meshes made in code).
    void RecalculateNormals();

    uint64_t geometryVersion() const { return geometry_version_; }
    uint64_t colorsVersion() const { return colors_version_; }

private:
    void AfterVertexCountChange(size_t previous);
    bool TrianglesFit(const std::vector<int>& triangles, int submesh) const;
    template <class In> void AssignVertices(In&& vertices);
    template <class In> bool AssignTriangles(In&& triangles, int submesh);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::vector<int>> submeshes_ = std::vector<std::vector<int>>(1);
    Bounds bounds_;
    uint64_t geometry_version_ = 1;
    uint64_t colors_version_ = 1;
};
