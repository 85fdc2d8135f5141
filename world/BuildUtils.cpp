// BuildUtils.cpp -- face appends and the light colour of a cell.
#include "world/BuildUtils.h"

#include "world/Map.h"
#include "world/MeshBuilder.h"

// Appends the parts of four-cornered faces to a mesh's parallel lists, where entry i of each list
// describes vertex i. A face therefore needs four entries in every list it uses, and its starting
// index must be taken before its vertices are appended.
void BuildUtils::AddIndices(std::vector<int>& list, std::span<const int> indices, int offset) {
    for (int i : indices) list.push_back(i + offset);
}

void BuildUtils::AddVertices(MeshBuilder& mesh, std::span<const Vector3> vertices, const Vector3& offset) {
    for (const Vector3& v : vertices) mesh.vertices.push_back(v + offset);
}

void BuildUtils::AddFaceNormal(MeshBuilder& mesh, const Vector3& normal) {
    mesh.normals.insert(mesh.normals.end(), 4, normal);
}

void BuildUtils::AddFaceColor(MeshBuilder& mesh, const Color& color) {
    mesh.colors.insert(mesh.colors.end(), 4, color);
}

void BuildUtils::AddFaceUV(MeshBuilder& mesh, const Rect& r) {
    const float x_max = r.x + r.width, y_max = r.y + r.height;
    mesh.uv.push_back(Vector2(x_max, r.y));
    mesh.uv.push_back(Vector2(x_max, y_max));
    mesh.uv.push_back(Vector2(r.x, y_max));
    mesh.uv.push_back(Vector2(r.x, r.y));
}

void BuildUtils::AddFaceIndices(std::vector<int>& list, int start) {
    // A start of 8 gives 10, 9, 8 and 11, 10, 8: two triangles that share the edge 8 to 10 and
    // wind the same way.
    const int quad[6] = {start + 2, start + 1, start, start + 3, start + 2, start};
    list.insert(list.end(), quad, quad + 6);
}

Color BuildUtils::GetBlockColor(const Map& map, const Vector3i& position) {
    const float block = LevelToChannel(map.GetLightmap().GetLight(position));
    const float sun = LevelToChannel(map.GetSunLightmap().GetLight(position));
    // Sunlight travels in the alpha channel: block level 3 and sun level 15 give (0.2, 0.2, 0.2,
    // 1).
    return Color(block, block, block, sun);
}
