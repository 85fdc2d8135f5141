// TerrainGenerator.cpp -- layers, heights, material bands, caves, water and grass of a chunk column.
#include "worldgen/TerrainGenerator.h"

#include "world/BlockSet.h"
#include "world/Chunk.h"
#include "world/Map.h"

TerrainGenerator::TerrainGenerator(Map& world_map)
    : terrainNoise(0.02f),
      terrainNoise3D(1.0f / 30.0f),
      islandNoise(1.0f / 140.0f),
      islandNoise3D(0.025f),
      caveNoise3D(0.02f),
      map(&world_map) {
    terrainNoise.SetOctaves(1);
    islandNoise.SetOctaves(4);
    if (BlockSet* set = map->GetBlockSet()) {
        water = set->GetBlock("Water");
        grass = set->GetBlock("Grass");
        dirt = set->GetBlock("Dirt");
        sand = set->GetBlock("Sand");
        stone = set->GetBlock("Stone");
    }
}

Routine TerrainGenerator::Generate(int cx, int cz) {
    PrepareColumn(cx, cz);
    for (int cy = 0; GenerateLayer(cx, cy, cz); ++cy) {
        co_await NextFrame();
    }
}

int TerrainGenerator::GenerateAllLayers(int cx, int cz) {
    PrepareColumn(cx, cz);
    int cy = 0;
    while (GenerateLayer(cx, cy, cz)) ++cy;
    return cy + 1;
}

void TerrainGenerator::PrepareColumn(int cx, int cz) {
    terrainNoise.GenerateNoise(cx * Chunk::SIZE_X, cz * Chunk::SIZE_Z);
    islandNoise.GenerateNoise(cx * Chunk::SIZE_X, cz * Chunk::SIZE_Z);
}

bool TerrainGenerator::GenerateLayer(int cx, int cy, int cz) {
    const Vector3i chunkPosition(cx, cy, cz);
    const Vector3i origin = Chunk::ToWorldPosition(chunkPosition, Vector3i::zero);
    terrainNoise3D.GenerateNoise(origin);
    islandNoise3D.GenerateNoise(origin);
    caveNoise3D.GenerateNoise(origin);
    return GenerateChunk(chunkPosition);
}

namespace {

// Where GetNoise(p) reads in `grid`.
size_t Grid3DIndex(const NoiseArray3D& grid, const Vector3i& p) {
    const Vector3i i = p - grid.offset + Vector3i::one;
    return static_cast<size_t>((i.x * NoiseArray3D::kSize + i.y) * NoiseArray3D::kSize + i.z);
}

}  // namespace

bool TerrainGenerator::GenerateChunk(Vector3i chunkPosition) {
    bool reaches = false;
    for (int z = -1; z <= Chunk::SIZE_Z; ++z) {
        for (int x = -1; x <= Chunk::SIZE_X; ++x) {
            const Vector3i column = Chunk::ToWorldPosition(chunkPosition, Vector3i(x, 0, z));
            // Both heights depend on (x, z) only, so they are read once per column of cells.
            const int h = GetTerrainHeight(column.x, column.z);
            const int ih = GetIslandHeight(column.x, column.z);
            // The 16 cells of this (x, z) share one chunk: it is looked up once, and made only when
            // the first cell is written, as the map's SetBlock would make it.
            const Vector3i chunk_position = Chunk::ToChunkPosition(column);
            const Vector3i local = Chunk::ToLocalPosition(column);
            Chunk* chunk = map->GetChunk(chunk_position);
            auto is_empty = [&](int y) { return !chunk || chunk->GetBlock(local.x, y, local.z).IsEmpty(); };
            auto set = [&](Block* block, int y) {
                if (!chunk) chunk = map->GetChunkInstance(chunk_position);
                if (chunk) chunk->SetBlock(BlockData(block), local.x, y, local.z);   // none below y = 0
            };
            // The grids' values for (x, column.y + y, z) lie kSize apart, y = 0 first.
            const float* cave = &caveNoise3D.map[Grid3DIndex(caveNoise3D, column)];
            const float* terrain = &terrainNoise3D.map[Grid3DIndex(terrainNoise3D, column)];
            const float* island = &islandNoise3D.map[Grid3DIndex(islandNoise3D, column)];
            for (int y = 0; y < Chunk::SIZE_Y; ++y) {
                const int wy = column.y + y;
                const int g = y * NoiseArray3D::kSize;
                if (wy <= WATER_LEVEL) {
                    reaches = true;
                    if (water && is_empty(y)) set(water, y);
                }
                if (wy <= h) {
                    if (Block* block = ChooseBlock(cave[g], terrain[g])) set(block, y);
                    reaches = true;
                } else if (wy <= ih) {
                    if (Block* block = ChooseBlock(cave[g], island[g])) set(block, y);
                    reaches = true;
                }
            }
        }
    }
    return reaches;
}

int TerrainGenerator::GetTerrainHeight(int x, int z) const {
    return static_cast<int>(terrainNoise.GetNoise(x, z) * 10.0f) + 20;
}

int TerrainGenerator::GetIslandHeight(int x, int z) const {
    return static_cast<int>(islandNoise.GetNoise(x, z) * 50.0f) + 20;
}

Block* TerrainGenerator::ChooseBlock(float cave, float n) const {
    if (cave > 0.7f) return nullptr;   // a cave: nothing is written
    // Tested in this order so that the later band wins at a shared bound: 0.4 is dirt, 0.6 stone.
    Block* block = nullptr;
    if (IsInRange(n, 0.0f, 0.4f)) block = sand;
    if (IsInRange(n, 0.4f, 0.6f)) block = dirt;
    if (IsInRange(n, 0.6f, 1.0f)) block = stone;
    return block;
}

void TerrainGenerator::GenerateBlockForBaseTerrain(Vector3i w) {
    if (Block* block = ChooseBlock(caveNoise3D.GetNoise(w), terrainNoise3D.GetNoise(w))) map->SetBlock(block, w);
}

void TerrainGenerator::GenerateBlockForIsland(Vector3i w) {
    if (Block* block = ChooseBlock(caveNoise3D.GetNoise(w), islandNoise3D.GetNoise(w))) map->SetBlock(block, w);
}

void TerrainGenerator::GeneratePlants(int cx, int cz) {
    // Without both types an empty cell would compare equal to a missing dirt type.
    // Only dirt under a cell that lets light in is sunlit: the level kept in a solid cell above
    // is whatever earlier light passes left there (a block placed in open air keeps the level it
    // was written over), which would grow grass under ground, differently after every history
    // of edits and replays.
    if (!dirt || !grass) return;
    const SunLightMap& sun = map->GetSunLightmap();
    for (int z = cz * Chunk::SIZE_Z - 1; z <= cz * Chunk::SIZE_Z + Chunk::SIZE_Z; ++z) {
        for (int x = cx * Chunk::SIZE_X - 1; x <= cx * Chunk::SIZE_X + Chunk::SIZE_X; ++x) {
            for (int y = map->GetMaxY(x, z); y >= WATER_LEVEL; --y) {
                if (map->GetBlock(x, y, z).block == dirt && map->GetBlock(x, y + 1, z).IsAlpha() &&
                    sun.GetLight(x, y + 1, z) > 5) {
                    map->SetBlock(grass, x, y, z);
                }
            }
        }
    }
}
