// FluidBuilder.cpp -- fluid faces against empty cells, and their light.
#include "world/FluidBuilder.h"

#include "world/BuildUtils.h"
#include "world/ChunkNeighbourhood.h"
#include "world/CubeBuilder.h"
#include "world/Fluid.h"
#include "world/MeshBuilder.h"

// Meshes a fluid cell by walking the cube's six faces and keeping those that touch an empty cell.
// Box tables and smoothed vertex light come from CubeBuilder, while BuildFace supplies the fluid's
// own rectangle and atlas.
void FluidBuilder::Build(const Vector3i& local, const Vector3i& world, const ChunkNeighbourhood& cells,
                         MeshBuilder& mesh, bool onlyLight) {
    if (cells.Kind(world) != BlockKind::Fluid) return;
    const Fluid& fluid = static_cast<const Fluid&>(*cells.GetBlock(world).block);
    // No submesh without a listed atlas: left out whole, as CubeBuilder does.
    if (fluid.atlasId < 0) return;
    for (size_t i = 0; i < CubeBuilder::faces.size(); ++i) {
        // Runs in light-only passes as well, so the colours match the existing vertices only while
        // the same neighbours are empty as when the geometry was built.
        if (!IsFaceVisible(cells, world + CubeBuilder::directions[i])) continue;
        if (!onlyLight) BuildFace(CubeBuilder::faces[i], fluid, local, mesh);
        CubeBuilder::BuildFaceLight(CubeBuilder::faces[i], cells, world, mesh);
    }
}

bool FluidBuilder::IsFaceVisible(const ChunkNeighbourhood& cells, const Vector3i& neighbour) {
    return cells.Kind(neighbour) == BlockKind::None;
}

void FluidBuilder::BuildFace(CubeFace face, const Fluid& fluid, const Vector3i& local, MeshBuilder& mesh) {
    const size_t f = static_cast<size_t>(CubeBuilder::FaceIndex(face));
    std::vector<int>& list = mesh.GetIndices(fluid.atlasId);
    // Reads the vertex count before AddVertices raises it, so the indices start at this face's
    // first vertex.
    BuildUtils::AddFaceIndices(list, static_cast<int>(mesh.vertices.size()));
    BuildUtils::AddVertices(mesh, CubeBuilder::vertices[f], Vector3(local));
    BuildUtils::AddFaceNormal(mesh, CubeBuilder::normals[f]);
    BuildUtils::AddFaceUV(mesh, fluid.face);
}
