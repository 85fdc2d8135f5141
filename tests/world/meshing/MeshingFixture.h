// MeshingFixture.h -- a scene with a map and one block of each kind on three atlases, for meshing tests.
#pragma once

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "tests/support/TestEngine.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/Cactus.h"
#include "world/Chunk.h"
#include "world/ChunkBuilder.h"
#include "world/ChunkNeighbourhood.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"
#include "world/Map.h"
#include "world/MeshBuilder.h"

// Atlases: 0 opaque, 1 foliage (alpha), 2 fluid (alpha). Blocks: stone and dirt (opaque cubes,
// atlas 0), glass (a cube on the alpha atlas), water (fluid, atlas 2), flower (cross, atlas 1),
// cactus (atlas 1), and `stray`, a cube whose atlas is not in the set. No light is computed:
// every cell reads block light 1 and sun light 1 unless a test stores levels.
class MeshingFixture {
public:
    MeshingFixture() {
        // The shared builder's index lists only grow; each test starts from a fresh one so that
        // submesh counts do not depend on the tests that ran before.
        ChunkBuilder::meshData = MeshBuilder();
        SetUpAtlas(opaque, "Opaque", false);
        SetUpAtlas(foliage, "Foliage", true);
        SetUpAtlas(fluid, "Fluid", true);
        SetUpAtlas(strayAtlas, "Stray", false);
        stone.name = "Stone";
        stone.atlas = &opaque;
        stone.forward = Rect(0.0f, 0.0f, 0.25f, 0.5f);
        stone.back = Rect(0.25f, 0.0f, 0.25f, 0.5f);
        stone.right = Rect(0.5f, 0.0f, 0.25f, 0.5f);
        stone.left = Rect(0.75f, 0.0f, 0.25f, 0.5f);
        stone.up = Rect(0.0f, 0.5f, 0.25f, 0.5f);
        stone.down = Rect(0.25f, 0.5f, 0.25f, 0.5f);
        dirt.name = "Dirt";
        dirt.atlas = &opaque;
        glass.name = "Glass";
        glass.atlas = &foliage;
        water.name = "Water";
        water.atlas = &fluid;
        water.face = Rect(0.0f, 0.0f, 1.0f, 1.0f);
        flower.name = "Flower";
        flower.atlas = &foliage;
        flower.face = Rect(0.5f, 0.25f, 0.25f, 0.25f);
        cactus.name = "Cactus";
        cactus.atlas = &foliage;
        cactus.side = Rect(0.0f, 0.75f, 0.25f, 0.25f);
        cactus.slice = Rect(0.25f, 0.75f, 0.25f, 0.25f);
        stray.name = "Stray";
        stray.atlas = &strayAtlas;

        Scene& scene = t.scene();
        scene.BeginBuild();
        set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        set->atlases = {&opaque, &foliage, &fluid};
        set->blockSet = {&stone, &dirt, &glass, &water, &flower, &cactus};
        scene.EndBuild();
        map = scene.CreateObject("map")->AddComponent<Map>();
    }

    // A full (or light-only) pass over the chunk holding `cell`; the chunk must exist.
    const MeshBuilder& Mesh(const Vector3i& cell, bool onlyLight = false) {
        ChunkBuilder::Build(*map->GetChunk(Chunk::ToChunkPosition(cell)), onlyLight);
        return ChunkBuilder::meshData;
    }
    // The cells a pass over the chunk holding `cell` reads; the chunk must exist.
    const ChunkNeighbourhood& Cells(const Vector3i& cell) {
        cells.Capture(*map, *map->GetChunk(Chunk::ToChunkPosition(cell)));
        return cells;
    }

    TestEngine t;
    Atlas opaque, foliage, fluid, strayAtlas;
    Cube stone, dirt, glass, stray;
    Fluid water;
    Cross flower;
    Cactus cactus;
    BlockSet* set = nullptr;
    Map* map = nullptr;
    ChunkNeighbourhood cells;

private:
    static void SetUpAtlas(Atlas& a, const char* name, bool alpha) {
        a.name = name;
        a.alpha = alpha;
        a.material = Material::Create(ShaderKind::VoxelLight, alpha ? BlendMode::Cutout : BlendMode::Opaque);
        a.material->name = name;
    }
};
