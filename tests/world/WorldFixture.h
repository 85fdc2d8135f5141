// WorldFixture.h -- a scene with a block set of hand-made blocks and a map, for world tests.
#pragma once

#include <vector>

#include "platform/core/Core.h"
#include "tests/support/TestEngine.h"
#include "tests/world/PrintVectors.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/ChunkRenderer.h"
#include "world/ColumnMap.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"
#include "world/Map.h"

// Blocks: stone (opaque), lamp (opaque, emits 15), dim lamp (opaque, emits 9), leaves and glass
// (alpha atlas), water (fluid, alpha atlas), flower (cross, alpha atlas), lantern (alpha atlas,
// emits 10).
class WorldFixture {
public:
    WorldFixture() {
        opaque.name = "Opaque";
        clear.name = "Clear";
        clear.alpha = true;
        Name(stone, "Stone", &opaque);
        Name(lamp, "Lamp", &opaque);
        lamp.SetLight(15);
        Name(dimLamp, "Dim Lamp", &opaque);
        dimLamp.SetLight(9);
        Name(leaves, "Leaves", &clear);
        Name(glass, "Glass", &clear);
        Name(water, "Water", &clear);
        Name(flower, "Flower", &clear);
        Name(lantern, "Lantern", &clear);
        lantern.SetLight(10);

        Scene& scene = t.scene();
        // Built as a template is, so the set initialises its blocks once its lists are filled.
        scene.BeginBuild();
        set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        set->atlases = {&opaque, &clear};
        set->blockSet = {&stone, &lamp, &dimLamp, &leaves, &glass, &water, &flower, &lantern};
        scene.EndBuild();
        mapObject = scene.CreateObject("map");
        map = mapObject->AddComponent<Map>();
    }

    // Stone from y = 0 to `top` over x0..x1, z0..z1 (inclusive), written without light or marks.
    void Ground(int x0, int x1, int z0, int z1, int top) {
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z)
                for (int y = 0; y <= top; ++y) map->SetBlock(&stone, x, y, z);
    }
    void Fill(Block* block, Vector3i from, Vector3i to) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) map->SetBlock(block, x, y, z);
    }

    uint8_t Sun(int x, int y, int z) const { return map->GetSunLightmap().GetLight(x, y, z); }
    uint8_t Glow(int x, int y, int z) const { return map->GetLightmap().GetLight(x, y, z); }

    // Chunks (of those listed) whose renderer exists, and whether each is dirty / light-dirty.
    std::vector<Vector3i> WithRenderer(const std::vector<Vector3i>& chunks) const {
        std::vector<Vector3i> out;
        for (const Vector3i& c : chunks)
            if (Chunk* chunk = map->GetChunk(c); chunk && chunk->GetChunkRenderer()) out.push_back(c);
        return out;
    }

    TestEngine t;
    Atlas opaque;
    Atlas clear;
    Cube stone, lamp, dimLamp, leaves, glass, lantern;
    Fluid water;
    Cross flower;
    BlockSet* set = nullptr;
    GameObject* mapObject = nullptr;
    Map* map = nullptr;

private:
    static void Name(Block& b, const char* name, Atlas* atlas) {
        b.name = name;
        b.atlas = atlas;
    }
};
