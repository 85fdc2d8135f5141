// SpigSpawn.cpp -- the tagged spawner's slot choice and its bounded spawns.
#include "creatures/SpigSpawn.h"

#include <array>
#include <utility>

#include "creatures/SpawnSpot.h"
#include "platform/core/Core.h"
#include "platform/services/Random.h"
#include "world/Map.h"

namespace {
// The height above the column top at which this spawner places a creature.
constexpr float kLift = 0.5f;

const std::array<std::pair<const char*, int>, SpigSpawn::kSlots> kTagSlots = {{
    {"Cherepaha", 0}, {"Dragon", 1}, {"Utka", 2}, {"IceDragon", 3}, {"Kaplya", 4}, {"Olen", 5}, {"Puck", 6},
    {"EvolveOlen", 7}, {"EvolveDragon", 8}, {"EvolveKaplya", 9}, {"EvolvePuck", 10}, {"EvolveUtka", 11},
    {"EvolveCherepaha", 12}, {"EvolveIceDragon", 13},
}};
}  // namespace

void SpigSpawn::Awake() {
    if (GameObject* p = GameObject::FindWithTag("Player")) player = &p->transform();
    map = FindObjectOfType<Map>(true);
}

void SpigSpawn::Update() {
    std::vector<int> waiting;
    // Emptying pending_ first lets a failed slot be queued again without changing the list being
    // walked, and gives each waiting spawn one try per frame.
    waiting.swap(pending_);
    for (int slot : waiting)
        if (!SpawnAt(slot)) pending_.push_back(slot);
}

void SpigSpawn::Animal_spawn() {
    for (int i = 0; i < kHerd; ++i)
        if (!SpawnAt(rand_pos_massiv)) pending_.push_back(rand_pos_massiv);
}

void SpigSpawn::Im_Destroy(const std::string& tag) {
    // With mediana_urovnei at 5 the search covers slots 7 to 13; at 4 it covers 0 to 6.
    const int first = mediana_urovnei > 4 ? 7 : 0;
    int chosen = -1;
    for (int slot = first; slot < first + 7 && chosen < 0; ++slot)
        if (!is_tikkit_exist[slot]) chosen = slot;
    // The preferred seven are all in use, so a free slot from either half will do.
    if (chosen < 0) {
        int free_slots = 0;
        for (bool used : is_tikkit_exist) free_slots += used ? 0 : 1;
        // Drawing until a free slot comes never ended with all fourteen in use.
        if (free_slots > 0) {
            for (int draw = 0; draw < kMaxSlotDraws && chosen < 0; ++draw) {
                const int slot = Random::Range(0, kSlots);
                if (!is_tikkit_exist[slot]) chosen = slot;
            }
            // Random draws can keep hitting used slots; with free_slots above zero this sweep is
            // certain to find one.
            for (int slot = 0; slot < kSlots && chosen < 0; ++slot)
                if (!is_tikkit_exist[slot]) chosen = slot;
        }
    }
    if (chosen >= 0) {
        // Marked before the spawn is tried, so a creature still waiting in pending_ already holds
        // its slot.
        is_tikkit_exist[chosen] = true;
        if (!SpawnAt(chosen)) pending_.push_back(chosen);
    }
    // Freed after the choice, so a slot still marked for the departed creature is not picked for
    // its own replacement.
    if (const int gone = GetIndexOfMassiv(tag); gone >= 0) is_tikkit_exist[gone] = false;
}

int SpigSpawn::GetIndexOfMassiv(const std::string& tag) {
    for (const auto& [name, slot] : kTagSlots)
        if (tag == name) return slot;
    return -1;
}

bool SpigSpawn::SpawnAt(int slot) {
    // Answers true so that callers do not queue it: a spawn lacking its template, player or map is
    // dropped, not retried every frame.
    if (slot < 0 || slot >= kSlots || !moblets[slot] || !player || !map) return true;   // nothing to make
    const std::optional<Vector3> spot = SpawnSpot::Find(*map, player->position(), kLift);
    if (!spot) return false;
    Instantiate(*moblets[slot], *spot, Quaternion::identity());
    return true;
}
