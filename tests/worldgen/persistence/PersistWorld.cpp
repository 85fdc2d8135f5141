// PersistWorld.cpp -- building the test scene.
#include "tests/worldgen/persistence/PersistWorld.h"

#include <memory>

#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/ui/ProgressBar.h"
#include "world/Block.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "motion/CharacterCollider.h"
#include "worldgen/WorldGenerator.h"

// Builds the test scene in two passes and gives tests short ways to read, fill and look around it.
// The block set is filled in a first build of its own, so the blocks are there before the map,
// builder and generator of the second build wake. load_blocks is static and outlives a world, so
// it is cleared first, or a second world in the same process could start as already loaded.
PersistWorld::PersistWorld(bool withGenerator, Vector3 playerFeet) {
    WorldGenerator::load_blocks = false;
    input = t.engine().AddSystem(std::make_unique<InputSystem>());
    script = input->AddSource(std::make_unique<ScriptInputSource>());
    Scene& scene = t.scene();

    scene.BeginBuild();
    set = scene.CreateObject("Blocks")->AddComponent<BlockSet>();
    BlockCatalogue::Default().FillBlockSet(*set);
    scene.EndBuild();

    scene.BeginBuild();
    loadingScreen = scene.CreateObject("Loading");
    bar = scene.CreateObject("Bar", &loadingScreen->transform())->AddComponent<ProgressBar>();
    mapObject = scene.CreateObject("Map");
    map = mapObject->AddComponent<Map>();
    player = scene.CreateObject("Player");
    player->tag = "Player";
    player->transform().SetPosition(playerFeet);
    collider = player->AddComponent<CharacterCollider>();
    collider->radius = 0.4f;
    collider->height = 1.8f;
    collider->IsPlayer = true;
    GameObject* eyes = scene.CreateObject("Main Camera", &player->transform());
    eyes->tag = "MainCamera";
    eyes->transform().SetLocalPosition(Vector3(0.0f, kEyeHeight, 0.0f));
    camera = eyes->AddComponent<Camera>();
    builder = player->AddComponent<Builder>();
    // Links between components are set before EndBuild, so they are in place when the components
    // wake.
    builder->world_gen = mapObject;
    if (withGenerator) {
        generator = mapObject->AddComponent<WorldGenerator>();
        generator->loading = loadingScreen;
        generator->player = player;
        generator->build_sc = builder;
    }
    scene.EndBuild();
}

Block* PersistWorld::Get(const std::string& name) const { return set->GetBlock(name); }

// An empty cell gives an empty string, so a test can compare names without checking for a block
// first.
std::string PersistWorld::NameAt(Vector3i cell) const {
    const Block* b = map->GetBlock(cell).block;
    return b ? b->name : std::string();
}

// Both corners are written; if `from` exceeds `to` on an axis, nothing is.
void PersistWorld::Fill(Block* block, Vector3i from, Vector3i to) {
    for (int x = from.x; x <= to.x; ++x)
        for (int y = from.y; y <= to.y; ++y)
            for (int z = from.z; z <= to.z; ++z) map->SetBlock(block, x, y, z);
}

void PersistWorld::EndLoadingByHand() { WorldGenerator::load_blocks = true; }

void PersistWorld::Look(Vector3 direction) {
    const Vector3 flat(direction.x, 0.0f, direction.z);
    // A direction straight up or down, such as (0, -1, 0), leaves no horizontal part to turn to,
    // so the body keeps its rotation.
    if (flat.sqrMagnitude() > 0.0f) player->transform().SetRotation(Quaternion::LookRotation(flat));
    // Set after the body, because the camera is its child and a later turn of the body would carry
    // it along.
    camera->transform().SetRotation(Quaternion::LookRotation(direction));
}
