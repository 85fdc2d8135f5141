// CrossBuilder.cpp -- the two planes of a plant and their light.
#include "world/CrossBuilder.h"

#include "world/BuildUtils.h"
#include "world/ChunkNeighbourhood.h"
#include "world/Cross.h"
#include "world/MeshBuilder.h"

// Appends one plant to a chunk mesh in two parts: the geometry, which a light-only pass skips, and
// the colours, which both passes add. The early returns come before either part, so a skipped cell
// adds neither vertices nor colours.
void CrossBuilder::Build(const Vector3i& local, const Vector3i& world, const ChunkNeighbourhood& cells,
                         MeshBuilder& mesh, bool onlyLight) {
    if (cells.Kind(world) != BlockKind::Cross) return;
    // No submesh without a listed atlas: left out whole, as CubeBuilder does.
    if (cells.GetBlock(world).block->atlasId < 0) return;
    if (!onlyLight) BuildCross(local, world, cells, mesh);
    BuildCrossLight(cells, world, mesh);
}

void CrossBuilder::BuildCross(const Vector3i& local, const Vector3i& world, const ChunkNeighbourhood& cells,
                              MeshBuilder& mesh) {
    const Cross& cross = static_cast<const Cross&>(*cells.GetBlock(world).block);
    std::vector<int>& list = mesh.GetIndices(cross.atlasId);
    // The base is the vertex count before this cross, so this must precede AddVertices: with 40
    // vertices present, index 2 becomes 42.
    BuildUtils::AddIndices(list, indices, static_cast<int>(mesh.vertices.size()));
    BuildUtils::AddVertices(mesh, vertices, Vector3(local));
    mesh.normals.insert(mesh.normals.end(), normals.begin(), normals.end());
    BuildUtils::AddFaceUV(mesh, cross.face);
    BuildUtils::AddFaceUV(mesh, cross.face);
}

void CrossBuilder::BuildCrossLight(const ChunkNeighbourhood& cells, const Vector3i& world, MeshBuilder& mesh) {
    // One colour per vertex; another count would shift the colours of everything meshed later.
    mesh.colors.insert(mesh.colors.end(), 8, cells.GetBlockColor(world));
}
