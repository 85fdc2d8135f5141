// WildWorld.h -- flat land, a player with its controller and camera, a bag and the wild spawner.
#pragma once

#include <string>

#include "creatures/AnimalAI.h"
#include "creatures/MobletNames.h"
#include "creatures/PlayerAI.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "scenes/WildTemplates.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/Cube.h"
#include "world/Map.h"

// For tests and benchmarks (no test framework here). Stone land one cell thick with its top at
// 51.5 over the whole spawn box around the origin, so every spawn finds a spot. The player
// stands at (0, 52, 0) looking down +z; a wild creature put at (0, 52, z) for z in a few units
// is in view and within meeting range.
struct WildWorld {
    static constexpr float kGround = 52.0f;

    // Fills the loaded scene: the block set and the land, then the player, bag, controller and
    // spawner in one build; they wake when it ends.
    void BuildWorld(Scene& scene) {
        stone.name = "Stone";
        stone.atlas = &atlas;
        scene.BeginBuild();
        auto* set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        set->atlases = {&atlas};
        set->blockSet = {&stone};
        scene.EndBuild();
        map = scene.CreateObject("map")->AddComponent<Map>();
        for (int x = -70; x <= 90; ++x)
            for (int z = -90; z <= 90; ++z) map->SetBlock(&stone, x, 51, z);

        scene.BeginBuild();
        player = scene.CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition(Vector3(0, kGround, 0));
        auto* capsule = player->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = Vector3(0, 0.9f, 0);
        player->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* eye = scene.CreateObject("Main Camera", &player->transform());
        eye->tag = "MainCamera";
        eye->transform().SetLocalPosition(Vector3(0, 1.6f, 0));
        camera = eye->AddComponent<Camera>();

        GameObject* bag_object = scene.CreateObject("Bag", &scene.CreateObject("Hud")->transform());
        bag = bag_object->AddComponent<Bag>();
        bag->es = bag_object->AddComponent<EnergyScript>();
        bag->advertsKey = std::string(48, 'a');   // a well-formed key for the local provider
        bag->Catch_can = scene.CreateObject("CatchCanvas")->AddComponent<Canvas>();
        bag->Catch_can->SetEnabled(false);

        controller = player->AddComponent<PlayerAI>();
        controller->cam_now = &eye->transform();
        controller->camera_Catch = WildTemplates::CatchCamera();
        controller->bag = bag;

        spawner = scene.CreateObject("SpawnController")->AddComponent<SpawnController>();
        spawner->player = &player->transform();
        spawner->map = map;
        spawner->bag = bag;
        spawner->moblets = WildTemplates::All();
        scene.EndBuild();
    }

    // A wild creature of `species` made as the spawner makes one, at `at`.
    AnimalAI* Put(const std::string& species, Vector3 at, bool evolved = false) {
        GameObject* g = Component::Instantiate(*WildTemplates::Make(MobletNames::IndexOf(species), evolved), at,
                                               Quaternion::identity());
        auto* a = g->GetComponent<AnimalAI>();
        a->bag = bag;
        a->sc = spawner;
        a->evolve = evolved;
        a->player = &player->transform();
        ++spawner->all_count_in_world_wild;
        return a;
    }

    Atlas atlas;
    Cube stone;
    Map* map = nullptr;
    GameObject* player = nullptr;
    Camera* camera = nullptr;
    Bag* bag = nullptr;
    PlayerAI* controller = nullptr;
    SpawnController* spawner = nullptr;
};
