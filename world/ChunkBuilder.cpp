// ChunkBuilder.cpp -- walking a chunk's cells and handing each block to its type's Build.
#include "world/ChunkBuilder.h"

#include "platform/render/Mesh.h"
#include "world/Block.h"
#include "world/Chunk.h"
#include "world/ChunkNeighbourhood.h"
#include "world/Map.h"

namespace {

// 52 KB of copied cells, reused by every pass.
ChunkNeighbourhood g_cells;

// Whether the chunk holds a block from local row `y_first` up: an empty chunk costs no copy.
bool HasCellsFrom(const Chunk& chunk, int y_first) {
    for (int z = 0; z < Chunk::SIZE_Z; ++z) {
        const size_t slab = static_cast<size_t>(z << (Chunk::SIZE_Y_BITS + Chunk::SIZE_X_BITS));
        for (size_t cell = slab + static_cast<size_t>(y_first << Chunk::SIZE_X_BITS);
             cell < slab + (Chunk::SIZE_Y << Chunk::SIZE_X_BITS); ++cell)
            if (!chunk.blocks[cell].IsEmpty()) return true;
    }
    return false;
}

}  // namespace

void ChunkBuilder::Build(const Chunk& chunk, bool onlyLight) {
    meshData.Clear();
    // Cells at world y = 0 (local row 0 of chunk row 0) are never meshed.
    const int y_first = chunk.GetPosition().y == 0 ? 1 : 0;
    if (!HasCellsFrom(chunk, y_first)) return;
    g_cells.Capture(*chunk.GetMap(), chunk);
    const Vector3i origin = Chunk::ToWorldPosition(chunk.GetPosition(), Vector3i::zero);
    // Cells in z, y, x order as the copy holds them; cells that cannot show a face are passed
    // over (buried rows, enclosed cubes and fluids), which leaves the mesh as it would be.
    for (int z = 0; z < Chunk::SIZE_Z; ++z)
        for (int y = y_first; y < Chunk::SIZE_Y; ++y) {
            // Box index of local (0, y, z): the box starts one cell before the chunk on each axis.
            const int row = ((z + 1) * ChunkNeighbourhood::kSize + (y + 1)) * ChunkNeighbourhood::kSize + 1;
            if (g_cells.IsRowBuried(row)) continue;
            for (int x = 0; x < Chunk::SIZE_X; ++x) {
                const int p = row + x;
                const BlockKind kind = g_cells.KindAt(p);
                if (kind == BlockKind::None) continue;
                // Buried cubes are most of the ground; they and fluids shut in by opaque cubes
                // would test six hidden faces.
                if ((kind == BlockKind::Cube || kind == BlockKind::Fluid) && g_cells.IsEnclosed(p)) continue;
                const Vector3i local(x, y, z);
                chunk.GetBlock(local).block->Build(local, origin + local, g_cells, meshData, onlyLight);
            }
        }
}

std::shared_ptr<Mesh> ChunkBuilder::BuildChunk(std::shared_ptr<Mesh> mesh, const Chunk& chunk) {
    Build(chunk, false);
    return meshData.ToMesh(std::move(mesh));
}

bool ChunkBuilder::BuildChunkLighting(Mesh& mesh, const Chunk& chunk) {
    Build(chunk, true);
    if (meshData.colors.size() != static_cast<size_t>(mesh.vertexCount())) return false;
    mesh.SetColors(meshData.colors);
    return true;
}
