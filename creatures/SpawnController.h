// SpawnController.h -- keeps a wave of wild creatures of uncaught species, and the trainer bots, near the player.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class AnimalAI;
class Bag;
class Map;
class Mesh;
class SOAllMoblets;
class Transform;

// A spawn that finds no land column this frame (open water, unbuilt land) is kept and tried
// again on each later frame; counts change only when an object is really made.
class SpawnController : public Component {
public:
    static constexpr int kWave = 3;
    static constexpr int kBotMeshes = 5;

    Ref<Transform> player;
    Ref<Map> map;
    Ref<Bag> bag;
    PrefabRef player_bot;
    std::array<std::shared_ptr<Mesh>, kBotMeshes> meshes;
    std::shared_ptr<const SOAllMoblets> moblets;   // the wild templates, by species index
    std::array<Ref<AnimalAI>, kWave> wild_moblets_in_world;
    int all_count_in_world_wild = 0;
    int all_count_bots = 0;

    void Update() override;

    void FirstSpawn();
    void Spawn_BotPlayers();
    void SpawnWildMoblets();
    void WildMobletDeath(AnimalAI* animal);
    void DeleteBotFromWorld(GameObject* bot);
    void CheckNameInWild(const std::string& name);
    void DeleteFromWorldNOW(int slot);

    // 3 while more than 2 species are uncaught, else 5.
    static int BotTarget(int uncaught);

    // Run summary: wild creatures made since the scene began; spawns waiting for land.
    int wildSpawned() const { return wild_spawned_; }
    int pendingWild() const { return static_cast<int>(pending_wild_.size()); }
    int pendingBots() const { return pending_bots_; }

private:
    struct PendingWild {
        int slot;
        std::string species;
    };
    // False (nothing made, nothing counted) when no spot was found this frame.
    bool SpawnWild(int slot, const std::string& species);
    bool SpawnBot();

    std::vector<PendingWild> pending_wild_;
    int pending_bots_ = 0;
    int wild_spawned_ = 0;
};
