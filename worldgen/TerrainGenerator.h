// TerrainGenerator.h -- writes ocean floor, islands, caves, water and grass into the map per chunk column.
#pragma once

#include <cstdint>

#include "platform/routine/Routine.h"
#include "world/Vector3i.h"
#include "worldgen/NoiseArray2D.h"
#include "worldgen/NoiseArray3D.h"

class Block;
class Map;

// Builds its five noise grids at construction, which reads or creates the world seeds. All writes
// are plain cell writes (the map's or the chunk's SetBlock): no light and no mesh work (the world
// generator does both once per column afterwards).
class TerrainGenerator {
public:
    static constexpr int32_t WATER_LEVEL = 50;

    NoiseArray2D terrainNoise;
    NoiseArray3D terrainNoise3D;
    NoiseArray2D islandNoise;
    NoiseArray3D islandNoise3D;
    NoiseArray3D caveNoise3D;
    Map* map;
    // Looked up by name in the map's block set; a missing type stays null and is never written.
    Block* water = nullptr;
    Block* grass = nullptr;
    Block* dirt = nullptr;
    Block* sand = nullptr;
    Block* stone = nullptr;

    // `map` must have found its block set already (the map's creation does that).
    explicit TerrainGenerator(Map& map);

    // Fills chunk column (cx, cz) from the bottom layer up, one chunk layer per frame, and ends
    // after the first layer that reaches neither the water nor any ground.
    Routine Generate(int cx, int cz);
    // The same layers without the frame waits between them; answers the number of layers made.
    int GenerateAllLayers(int cx, int cz);

    // Fills the chunk and a one-cell border on its four horizontal sides; true when the layer
    // still reaches into the world (water or ground). The grids must hold this chunk's noise.
    bool GenerateChunk(Vector3i chunkPosition);

    // Both read the 2D grids, so (x, z) must lie in the column last prepared or its border.
    int GetTerrainHeight(int x, int z) const;   // 20..30
    int GetIslandHeight(int x, int z) const;    // 20..113

    void GenerateBlockForBaseTerrain(Vector3i worldPosition);
    void GenerateBlockForIsland(Vector3i worldPosition);

    // Turns sunlit dirt (under a cell that lets light in) at y >= 50 of the column and its border
    // into grass. The column's sun light must have been computed first.
    void GeneratePlants(int cx, int cz);

    static bool IsInRange(float value, float min, float max) { return min <= value && value <= max; }

private:
    // Step 1 of a column: the 2D grids of (cx, cz).
    void PrepareColumn(int cx, int cz);
    // One layer: the 3D grids of chunk (cx, cy, cz), then GenerateChunk.
    bool GenerateLayer(int cx, int cy, int cz);
    // The block for a cell with cave noise `cave` and band noise `n`; null for a cave, a band
    // value outside [0, 1] or a type missing from the block set.
    Block* ChooseBlock(float cave, float n) const;
};
