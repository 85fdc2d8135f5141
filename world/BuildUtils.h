// BuildUtils.h -- appending faces to a mesh builder: indices, vertices, normals, colours, uv; a cell's light colour.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "world/Vector3i.h"

class Map;
class MeshBuilder;

class BuildUtils {
public:
    // Appends each index + offset.
    static void AddIndices(std::vector<int>& list, std::span<const int> indices, int offset);
    // Appends each vertex + offset to the positions.
    static void AddVertices(MeshBuilder& mesh, std::span<const Vector3> vertices, const Vector3& offset);
    // Appends the normal four times (one face).
    static void AddFaceNormal(MeshBuilder& mesh, const Vector3& normal);
    // Appends the colour four times (one face).
    static void AddFaceColor(MeshBuilder& mesh, const Color& color);
    // Appends (xMax, yMin), (xMax, yMax), (xMin, yMax), (xMin, yMin) of the rectangle.
    static void AddFaceUV(MeshBuilder& mesh, const Rect& rect);
    // The two triangles of the quad whose first vertex is `start`:
    // start + 2, start + 1, start, start + 3, start + 2, start.
    static void AddFaceIndices(std::vector<int>& list, int start);
    // (L, L, L, S): L the block-light level / 15 and S the sun-light level / 15 of the cell.
    static Color GetBlockColor(const Map& map, const Vector3i& position);
    // A light level as a colour channel: level / 15.
    static float LevelToChannel(int level) { return static_cast<float>(level) / 15.0f; }
};
