// CactusBuilder.cpp -- cactus faces and their light.
#include "world/CactusBuilder.h"

#include "world/BuildUtils.h"
#include "world/Cactus.h"
#include "world/ChunkNeighbourhood.h"
#include "world/CubeBuilder.h"
#include "world/MeshBuilder.h"

// Adds one cactus cell to a chunk mesh by walking CubeBuilder's face table, dropping hidden faces
// and appending geometry and then light for the rest. With onlyLight the same faces are tested in
// the same order, so the colours line up with geometry built earlier from the same cells.
void CactusBuilder::Build(const Vector3i& local, const Vector3i& world, const ChunkNeighbourhood& cells,
                          MeshBuilder& mesh, bool onlyLight) {
    if (cells.Kind(world) != BlockKind::Cactus) return;
    // The kind test above is what makes this static_cast valid and rules out a null block.
    const Cactus& cactus = static_cast<const Cactus&>(*cells.GetBlock(world).block);
    // No submesh without a listed atlas: left out whole, as CubeBuilder does.
    if (cactus.atlasId < 0) return;
    for (size_t i = 0; i < CubeBuilder::faces.size(); ++i) {
        const CubeFace face = CubeBuilder::faces[i];
        if (!IsFaceVisible(cells, face, world + CubeBuilder::directions[i])) continue;
        if (!onlyLight) BuildFace(face, cactus, local, mesh);
        CubeBuilder::BuildFaceLight(face, cells, world, mesh);
    }
}

// The sides are set in from the cell border, so no neighbour hides them. Top and bottom are hidden
// by another cactus or an opaque cube.
bool CactusBuilder::IsFaceVisible(const ChunkNeighbourhood& cells, CubeFace face, const Vector3i& neighbour) {
    if (face != CubeFace::Top && face != CubeFace::Bottom) return true;
    const BlockKind kind = cells.Kind(neighbour);
    if (kind == BlockKind::Cactus) return false;
    return !(kind == BlockKind::Cube && !cells.IsAlpha(neighbour));
}

void CactusBuilder::BuildFace(CubeFace face, const Cactus& cactus, const Vector3i& local, MeshBuilder& mesh) {
    const size_t f = static_cast<size_t>(CubeBuilder::FaceIndex(face));
    std::vector<int>& list = mesh.GetIndices(cactus.atlasId);
    // Reads the vertex count as the face's first index, so it must come before AddVertices.
    BuildUtils::AddFaceIndices(list, static_cast<int>(mesh.vertices.size()));
    BuildUtils::AddVertices(mesh, vertices[f], Vector3(local));
    BuildUtils::AddFaceNormal(mesh, CubeBuilder::normals[f]);
    BuildUtils::AddFaceUV(mesh, cactus.GetFace(face));
}
