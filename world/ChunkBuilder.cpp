// ChunkBuilder.cpp -- walking a chunk's cells and handing each to the builder of its kind.
#include "world/ChunkBuilder.h"

#include "platform/render/Mesh.h"
#include "world/CactusBuilder.h"
#include "world/Chunk.h"
#include "world/ChunkNeighbourhood.h"
#include "world/CrossBuilder.h"
#include "world/CubeBuilder.h"
#include "world/FluidBuilder.h"
#include "world/Map.h"

namespace {
// 17 KB of copied cells, reused by every pass.
ChunkNeighbourhood g_cells;
}  // namespace

void ChunkBuilder::Build(const Chunk& chunk, bool onlyLight) {
    meshData.Clear();
    const Vector3i origin = Chunk::ToWorldPosition(chunk.GetPosition(), Vector3i::zero);
    // Copied only once a cell needs meshing: empty chunks and the bottom layer cost no copy.
    bool captured = false;
    size_t cell = 0;
    for (int z = 0; z < Chunk::SIZE_Z; ++z)
        for (int y = 0; y < Chunk::SIZE_Y; ++y) {
            // Box index of local (0, y, z): the box starts one cell before the chunk on each axis.
            int p = ((z + 1) * ChunkNeighbourhood::kSize + (y + 1)) * ChunkNeighbourhood::kSize + 1;
            for (int x = 0; x < Chunk::SIZE_X; ++x, ++cell, ++p) {
                if (chunk.blocks[cell].IsEmpty()) continue;
                const Vector3i local(x, y, z);
                const Vector3i world = origin + local;
                if (world.y < 1) continue;
                if (!captured) {
                    g_cells.Capture(*chunk.GetMap(), chunk);
                    captured = true;
                }
                switch (g_cells.KindAt(p)) {
                    case BlockKind::Cube:
                        // Buried cubes are most of the ground; they would test six hidden faces.
                        if (!g_cells.IsEnclosed(p)) CubeBuilder::Build(local, world, g_cells, meshData, onlyLight);
                        break;
                    case BlockKind::Fluid:
                        if (!g_cells.IsEnclosed(p)) FluidBuilder::Build(local, world, g_cells, meshData, onlyLight);
                        break;
                    case BlockKind::Cross: CrossBuilder::Build(local, world, g_cells, meshData, onlyLight); break;
                    case BlockKind::Cactus: CactusBuilder::Build(local, world, g_cells, meshData, onlyLight); break;
                    case BlockKind::None:
                    case BlockKind::Other: break;
                }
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
