// TerrainDemo.h -- the terrain demonstration scene: a generated, lit and planted area under a free-flying camera.
#pragma once

#include "platform/core/Component.h"

class Map;
class Scene;

inline constexpr const char* kTerrainDemoSceneName = "TerrainDemo";

// The catalogue's blocks, a map, the area of 5 x 5 columns around the origin generated at the
// first frame, a fog that closes at the camera's far clip, and a FlyCamera looking over it. The
// world seeds are read from the settings store (created there when absent), as the game does.
void BuildTerrainDemoScene(Scene& scene);

// On the map's object: fills the area once, at the first frame.
class TerrainDemo : public Component {
public:
    // Columns on each side of the origin column: 2 gives 5 x 5.
    int radius = 2;
    bool plantTrees = true;

    void Start() override;

    // Generates every column of the square of columns (cx, cz) within `radius` of the origin
    // column, all layers at once; plants trees, lights each column and turns its sunlit dirt to
    // grass, column after column as the world generator does. The map must have found its block set.
    static void GenerateArea(Map& map, int radius, bool trees);
    // Marks every chunk of the square dirty (creating its renderer), so all of them mesh in the
    // next frame.
    static void MarkForMeshing(Map& map, int radius);
};
