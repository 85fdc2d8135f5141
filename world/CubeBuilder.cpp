// CubeBuilder.cpp -- cube faces against their neighbours, and the light at each face vertex.
#include "world/CubeBuilder.h"

#include "world/BuildUtils.h"
#include "world/ChunkNeighbourhood.h"
#include "world/Cube.h"
#include "world/MeshBuilder.h"

namespace {

// Box-index steps of the six faces' neighbours, in `faces` order.
constexpr int FaceStep(const Vector3i& d) {
    return d.x * ChunkNeighbourhood::kStepX + d.y * ChunkNeighbourhood::kStepY + d.z * ChunkNeighbourhood::kStepZ;
}
constexpr std::array<int, 6> kFaceSteps{FaceStep(CubeBuilder::directions[0]), FaceStep(CubeBuilder::directions[1]),
                                        FaceStep(CubeBuilder::directions[2]), FaceStep(CubeBuilder::directions[3]),
                                        FaceStep(CubeBuilder::directions[4]), FaceStep(CubeBuilder::directions[5])};

// The cells a, b, c, d that light a face vertex, as box-index steps from the block's cell.
struct VertexCells {
    int a, b, c, d;
};

constexpr VertexCells CellsOf(CubeFace face, const Vector3& v) {
    // Table vertices are never zero on any axis; zero would count as positive.
    const int sx = v.x >= 0.0f ? 1 : -1;
    const int sy = v.y >= 0.0f ? 1 : -1;
    const int sz = v.z >= 0.0f ? 1 : -1;
    const int x = sx * ChunkNeighbourhood::kStepX, y = sy * ChunkNeighbourhood::kStepY,
              z = sz * ChunkNeighbourhood::kStepZ;
    switch (face) {
        case CubeFace::Top:
        case CubeFace::Bottom: return {y, x + y, y + z, x + y + z};
        case CubeFace::Right:
        case CubeFace::Left: return {x, x + y, x + z, x + y + z};
        case CubeFace::Front:
        case CubeFace::Back: break;
    }
    return {z, x + z, y + z, x + y + z};
}

constexpr std::array<std::array<VertexCells, 4>, 6> MakeVertexCells() {
    std::array<std::array<VertexCells, 4>, 6> table{};
    for (size_t f = 0; f < 6; ++f)
        for (size_t v = 0; v < 4; ++v)
            table[f][v] = CellsOf(static_cast<CubeFace>(f), CubeBuilder::vertices[f][v]);
    return table;
}
constexpr std::array<std::array<VertexCells, 4>, 6> kVertexCells = MakeVertexCells();

// The average of a, b and c, and of d too unless both side cells b and c are opaque (the
// corner behind two walls cannot light the vertex). Each channel sums in the order a, b, c, d,
// so the result is the same as summing the cells' colours. Block light is the same in r, g, b.
Color VertexColorAt(const ChunkNeighbourhood& cells, int p, const VertexCells& k) {
    const int a = p + k.a, b = p + k.b, c = p + k.c;
    float block = cells.BlockChannelAt(a) + cells.BlockChannelAt(b) + cells.BlockChannelAt(c);
    float sun = cells.SunChannelAt(a) + cells.SunChannelAt(b) + cells.SunChannelAt(c);
    float count = 3.0f;
    if (cells.IsAlphaAt(b) || cells.IsAlphaAt(c)) {
        block += cells.BlockChannelAt(p + k.d);
        sun += cells.SunChannelAt(p + k.d);
        count = 4.0f;
    }
    block /= count;
    return Color(block, block, block, sun / count);
}

}  // namespace

void CubeBuilder::Build(const Vector3i& local, const Vector3i& world, const ChunkNeighbourhood& cells,
                        MeshBuilder& mesh, bool onlyLight) {
    const int p = cells.IndexOf(world);
    if (cells.KindAt(p) != BlockKind::Cube) return;
    const BlockData& data = cells.GetBlock(world);
    const Cube& cube = static_cast<const Cube&>(*data.block);
    // A block whose atlas is not in the block set has no submesh; it is left out whole, colours
    // included, so that a light-only pass still yields one colour per vertex.
    if (cube.atlasId < 0) return;
    for (size_t i = 0; i < faces.size(); ++i) {
        // IsFaceVisible by box index: only an opaque cube hides the face.
        if (cells.FlagsAt(p + kFaceSteps[i]) == ChunkNeighbourhood::kOpaqueCube) continue;
        if (!onlyLight) BuildFace(faces[i], cube, data.direction, local, mesh);
        BuildFaceLight(faces[i], cells, world, mesh);
    }
}

bool CubeBuilder::IsFaceVisible(const ChunkNeighbourhood& cells, const Vector3i& neighbour) {
    // Visible against an empty cell, a block that is not a cube, or a cube whose alpha is set:
    // everything but an opaque cube.
    return cells.Flags(neighbour) != ChunkNeighbourhood::kOpaqueCube;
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
    const int p = cells.IndexOf(world);
    for (const VertexCells& k : kVertexCells[static_cast<size_t>(FaceIndex(face))])
        mesh.colors.push_back(VertexColorAt(cells, p, k));
}

Color CubeBuilder::GetVertexColor(const ChunkNeighbourhood& cells, const Vector3i& p, const Vector3& v,
                                  CubeFace face) {
    return VertexColorAt(cells, cells.IndexOf(p), CellsOf(face, v));
}
