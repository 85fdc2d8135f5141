// WildReport.cpp -- reading the spawner, the player controller, the bag and the roster into the summary.
#include "app/WildReport.h"

#include <string>
#include <vector>

#include "app/Report.h"
#include "creatures/InventarInfo.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"

// Looks up three objects in the active scene and copies their counters; a lookup that finds
// nothing stays null and turns into a zero. The roster takes another path, through a local Serial
// that is asked slot by slot.
void AddWildReport(Report& report) {
    const Scene* scene = SceneManager::Current().active();
    const SpawnController* spawner = scene ? scene->FindObjectOfType<SpawnController>(true) : nullptr;
    const PlayerAI* controller = scene ? scene->FindObjectOfType<PlayerAI>(true) : nullptr;
    const Bag* bag = scene ? scene->FindObjectOfType<Bag>(true) : nullptr;
    // The cast picks the long long alternative of Report::Value outright, whatever type the
    // counter has.
    report.Set("wild_spawned", static_cast<long long>(spawner ? spawner->wildSpawned() : 0));
    report.Set("wild_alive", static_cast<long long>(spawner ? spawner->all_count_in_world_wild : 0));
    report.Set("catch_attempts", static_cast<long long>(controller ? controller->catchAttempts() : 0));
    report.Set("catches", static_cast<long long>(controller ? controller->catches() : 0));
    report.Set("balls", static_cast<long long>(bag ? bag->GetCountBalls() : 0));
    std::vector<std::string> roster;
    Serial serial;
    // Empty slots are skipped, so an index in the list is not a slot number: names in slots 0 and
    // 2 give entries 0 and 1.
    for (int slot = 0; slot < InventarInfo::kSlots; ++slot)
        if (std::string name = serial.Get_nameTikkit_inv_count(slot); !name.empty()) roster.push_back(std::move(name));
    report.Set("roster", roster);
}
