// SpigSpawn.h -- a self-contained spawner of fourteen tagged templates; built, placed in no scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class Map;

class SpigSpawn : public Component {
public:
    static constexpr int kSlots = 14;
    static constexpr int kHerd = 10;   // copies made by Animal_spawn

    std::array<PrefabRef, kSlots> moblets;       // editor: each template carries its tag
    std::array<bool, kSlots> is_tikkit_exist{};  // the template's creature is in the world
    int mediana_urovnei = 0;                     // editor: median level; above 4 the evolved slots
    int rand_pos_massiv = 0;                     // editor: the template Animal_spawn copies
    Ref<Transform> player;                       // found by tag "Player" at creation
    Ref<Map> map;                                // found at creation

    void Awake() override;
    // Retries the spawns that found no spot on an earlier frame.
    void Update() override;

    void Animal_spawn();
    // A creature tagged `tag` went away: another template takes a free slot (none free: no
    // spawn), and the departed creature's slot is free again.
    void Im_Destroy(const std::string& tag);
    // The template slot of a tag; -1 for any other tag (so a stray tag frees nothing).
    static int GetIndexOfMassiv(const std::string& tag);

    // Spawns waiting for a spot, by template slot.
    const std::vector<int>& pendingSpawns() const { return pending_; }

private:
    // Makes template `slot` at a spot; false (nothing made) when this frame found none.
    bool SpawnAt(int slot);
    // Our bound for the random slot search; past it the first free slot is taken.
    static constexpr int kMaxSlotDraws = 1000;

    std::vector<int> pending_;
};
