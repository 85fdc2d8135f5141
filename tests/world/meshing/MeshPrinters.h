// MeshPrinters.h -- readable test failure output for mesh vectors and colours, and a face finder.
#pragma once

#include <ostream>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "world/MeshBuilder.h"

inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Color& c, std::ostream* os) {
    *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Whether the builder holds a quad that starts at `first` with normal `normal` (faces are
// appended four vertices at a time).
inline bool HasFace(const MeshBuilder& mesh, const Vector3& first, const Vector3& normal) {
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4)
        if (mesh.vertices[i] == first && mesh.normals[i] == normal) return true;
    return false;
}
