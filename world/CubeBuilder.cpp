// CubeBuilder.cpp -- cube faces against their neighbours, and the light at each face vertex.
#include "world/CubeBuilder.h"

#include "world/BuildUtils.h"
#include "world/ChunkNeighbourhood.h"
#include "world/Cube.h"
#include "world/MeshBuilder.h"

void CubeBuilder::Build(const Vector3i& local, const Vector3i& world, const ChunkNeighbourhood& cells,
                        MeshBuilder& mesh, bool onlyLight) {
    if (cells.Kind(world) != BlockKind::Cube) return;
    const BlockData& data = cells.GetBlock(world);
    const Cube& cube = static_cast<const Cube&>(*data.block);
    // A block whose atlas is not in the block set has no submesh; it is left out whole, colours
    // included, so that a light-only pass still yields one colour per vertex.
    if (cube.atlasId < 0) return;
    for (size_t i = 0; i < faces.size(); ++i) {
        if (!IsFaceVisible(cells, world + directions[i])) continue;
        if (!onlyLight) BuildFace(faces[i], cube, data.direction, local, mesh);
        BuildFaceLight(faces[i], cells, world, mesh);
    }
}

bool CubeBuilder::IsFaceVisible(const ChunkNeighbourhood& cells, const Vector3i& neighbour) {
    const uint8_t flags = cells.Flags(neighbour);
    return (flags & ChunkNeighbourhood::kAlpha) != 0 ||
           (flags & ChunkNeighbourhood::kKindMask) != static_cast<uint8_t>(BlockKind::Cube);
}

void CubeBuilder::BuildFace(CubeFace face, const Cube& cube, BlockDirection direction, const Vector3i& local,
                            MeshBuilder& mesh) {
    const int f = FaceIndex(face);
    std::vector<int>& list = mesh.GetIndices(cube.atlasId);
    BuildUtils::AddFaceIndices(list, static_cast<int>(mesh.vertices.size()));
    BuildUtils::AddVertices(mesh, vertices[static_cast<size_t>(f)], Vector3(local));
    BuildUtils::AddFaceNormal(mesh, normals[static_cast<size_t>(f)]);
    BuildUtils::AddFaceUV(mesh, cube.GetFace(face, direction));
}

void CubeBuilder::BuildFaceLight(CubeFace face, const ChunkNeighbourhood& cells, const Vector3i& world,
                                 MeshBuilder& mesh) {
    for (const Vector3& v : vertices[static_cast<size_t>(FaceIndex(face))])
        mesh.colors.push_back(GetVertexColor(cells, world, v, face));
}

Color CubeBuilder::GetVertexColor(const ChunkNeighbourhood& cells, const Vector3i& p, const Vector3& v,
                                  CubeFace face) {
    const int sx = v.x >= 0.0f ? 1 : -1;
    const int sy = v.y >= 0.0f ? 1 : -1;
    const int sz = v.z >= 0.0f ? 1 : -1;
    Vector3i a, b, c, d;
    switch (face) {
        case CubeFace::Top:
        case CubeFace::Bottom:
            a = p + Vector3i(0, sy, 0);
            b = p + Vector3i(sx, sy, 0);
            c = p + Vector3i(0, sy, sz);
            break;
        case CubeFace::Right:
        case CubeFace::Left:
            a = p + Vector3i(sx, 0, 0);
            b = p + Vector3i(sx, sy, 0);
            c = p + Vector3i(sx, 0, sz);
            break;
        case CubeFace::Front:
        case CubeFace::Back:
            a = p + Vector3i(0, 0, sz);
            b = p + Vector3i(sx, 0, sz);
            c = p + Vector3i(0, sy, sz);
            break;
    }
    d = p + Vector3i(sx, sy, sz);
    // Both side cells opaque: the corner cell behind them cannot light the vertex.
    if (!cells.IsAlpha(b) && !cells.IsAlpha(c))
        return (cells.GetBlockColor(a) + cells.GetBlockColor(b) + cells.GetBlockColor(c)) / 3.0f;
    return (cells.GetBlockColor(a) + cells.GetBlockColor(b) + cells.GetBlockColor(c) + cells.GetBlockColor(d)) / 4.0f;
}
