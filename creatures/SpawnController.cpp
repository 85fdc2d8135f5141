// SpawnController.cpp -- waves of distinct species, evolved one in three, bot refills.
#include "creatures/SpawnController.h"

#include <algorithm>

#include "creatures/AnimalAI.h"
#include "creatures/MobletNames.h"
#include "creatures/SOAllMoblets.h"
#include "creatures/Serial.h"
#include "creatures/SpawnSpot.h"
#include "platform/core/Core.h"
#include "platform/render/MeshFilter.h"
#include "platform/services/Random.h"
#include "world/Map.h"

namespace {
// Height above the column top at which creatures and bots appear.
constexpr float kLift = 1.0f;
// Our bound on the rejection draws for distinct species; past it the first unchosen is taken.
constexpr int kMaxPickDraws = 1000;

// `count` distinct indices into a list of `size` (count <= size), by rejection.
std::vector<int> DistinctPicks(int size, int count) {
    // Needs count <= size: with fewer indices than picks, even the fallback scan would find
    // nothing and -1 would be stored as an index.
    std::vector<int> chosen;
    while (static_cast<int>(chosen.size()) < count) {
        int pick = -1;
        for (int draw = 0; draw < kMaxPickDraws && pick < 0; ++draw) {
            const int i = Random::Range(0, size);
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) pick = i;
        }
        for (int i = 0; i < size && pick < 0; ++i)
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) pick = i;
        chosen.push_back(pick);
    }
    return chosen;
}
}  // namespace

void SpawnController::Update() {
    // The queue is emptied into a local list first, so a spawn that fails again can be appended to
    // pending_wild_ without disturbing the loop over it.
    std::vector<PendingWild> waiting;
    waiting.swap(pending_wild_);
    for (const PendingWild& p : waiting)
        if (!SpawnWild(p.slot, p.species)) pending_wild_.push_back(p);
    // Zeroed before the retries, so each failure counts itself back in: with 3 waiting and 1
    // success, 2 remain.
    const int bots = pending_bots_;
    pending_bots_ = 0;
    for (int i = 0; i < bots; ++i)
        if (!SpawnBot()) ++pending_bots_;
}

void SpawnController::FirstSpawn() {
    Spawn_BotPlayers();
    SpawnWildMoblets();
}

int SpawnController::BotTarget(int uncaught) { return uncaught > 2 ? 3 : 5; }

void SpawnController::Spawn_BotPlayers() {
    const int target = BotTarget(static_cast<int>(Serial().GetCountMobletNoINBAG().size()));
    // Bots still waiting for land count as present, so repeated calls don't queue the same
    // shortage twice. With a target of 3, one bot in the world and one waiting, one more is tried;
    // a negative result skips the loop.
    const int missing = target - all_count_bots - pending_bots_;
    for (int i = 0; i < missing; ++i)
        if (!SpawnBot()) ++pending_bots_;
}

bool SpawnController::SpawnBot() {
    // True here means "don't retry": callers queue a spawn only on false, which is kept for a
    // missing spot.
    if (!player_bot || !player || !map) return true;   // nothing to make
    const std::optional<Vector3> spot = SpawnSpot::Find(*map, player->position(), kLift);
    if (!spot) return false;
    GameObject* bot = Instantiate(*player_bot, *spot, Quaternion::identity());
    const int pick = Random::Range(0, kBotMeshes);
    if (auto* body = bot->GetComponentInChildren<MeshFilter>(true); body && meshes[pick]) body->mesh = meshes[pick];
    ++all_count_bots;
    return true;
}

void SpawnController::SpawnWildMoblets() {
    const std::vector<std::string> uncaught = Serial().GetCountMobletNoINBAG();
    const int size = static_cast<int>(uncaught.size());
    if (size == 0) return;
    // The wave shrinks with the uncaught list: two species left give two picks, filling slots 0
    // and 1 only.
    const std::vector<int> picks = DistinctPicks(size, std::min(size, kWave));
    for (int k = 0; k < static_cast<int>(picks.size()); ++k)
        if (!SpawnWild(k, uncaught[picks[k]])) pending_wild_.push_back({k, uncaught[picks[k]]});
}

bool SpawnController::SpawnWild(int slot, const std::string& species) {
    const int index = MobletNames::IndexOf(species);
    if (!moblets || index < 0 || !player || !map) return true;   // nothing to make
    // The callback passed to the spot search rolls e as 0, 1 or 2, and 0 selects the evolved form,
    // hence one in three.
    int e = 0;
    // A failed spot redraws the evolve roll too.
    const std::optional<Vector3> spot =
        SpawnSpot::Find(*map, player->position(), kLift, [&e] { e = Random::Range(0, 3); });
    if (!spot) return false;
    const bool evolved = e == 0;
    const PrefabRef& prefab = evolved ? moblets->_moblets_in_world_WILD_evolve[index] : moblets->_moblets_in_world_WILD[index];
    if (!prefab) return true;
    GameObject* made = Instantiate(*prefab, *spot, Quaternion::identity());
    AnimalAI* animal = made->GetComponent<AnimalAI>();
    if (!animal) return true;
    wild_moblets_in_world[slot] = animal;
    animal->bag = bag;
    animal->sc = this;
    animal->evolve = evolved;
    animal->player = player;
    // Reached only once the creature exists and has its slot, so a queued or dropped spawn never
    // inflates the count that WildMobletDeath brings down.
    ++all_count_in_world_wild;
    ++wild_spawned_;
    return true;
}

void SpawnController::WildMobletDeath(AnimalAI* animal) {
    all_count_in_world_wild = std::max(0, all_count_in_world_wild - 1);
    for (Ref<AnimalAI>& slot : wild_moblets_in_world)
        if (slot.get() == animal) slot.reset();
    // A wave still waiting for land is the next wave already.
    if (all_count_in_world_wild <= 0 && pending_wild_.empty()) SpawnWildMoblets();
}

void SpawnController::DeleteBotFromWorld(GameObject*) {
    all_count_bots = std::max(0, all_count_bots - 1);
    // Refilling waits until two or fewer remain, then goes up to the full target: with a target of
    // 5, the drop from 3 to 2 asks for three bots at once, less those already waiting.
    if (all_count_bots <= 2) Spawn_BotPlayers();
}

void SpawnController::CheckNameInWild(const std::string& name) {
    for (int slot = 0; slot < kWave; ++slot)
        if (wild_moblets_in_world[slot] && wild_moblets_in_world[slot]->nameMoblet == name) {
            DeleteFromWorldNOW(slot);
            return;
        }
    // A species waiting for land is forgotten as well.
    const auto erased = std::erase_if(pending_wild_, [&](const PendingWild& p) { return p.species == name; });
    // With no creature left in the world, no death would come to start the next wave, so dropping
    // the last waiting species has to start it here.
    if (erased > 0 && all_count_in_world_wild <= 0 && pending_wild_.empty()) SpawnWildMoblets();
}

// Slot and count are not touched here; WildMobletDeath is where both are updated.
void SpawnController::DeleteFromWorldNOW(int slot) {
    if (slot < 0 || slot >= kWave || !wild_moblets_in_world[slot]) return;
    wild_moblets_in_world[slot]->DeleteImmidiatly();
}
