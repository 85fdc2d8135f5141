// EconomyReport.cpp -- reading the bag and its energy into the summary.
#include "app/EconomyReport.h"

#include <map>
#include <string>

#include "app/Report.h"
#include "economy/Bag.h"
#include "economy/EnergyScript.h"
#include "platform/core/Core.h"

// Copies the bag's counters, its energy and its advert counts into the report. Each lookup depends
// on the one before: no active scene means no bag, and no bag means no energy. A missing link
// gives 0, so the same keys are written either way.
void AddEconomyReport(Report& report) {
    const Scene* scene = SceneManager::Current().active();
    const Bag* bag = scene ? scene->FindObjectOfType<Bag>(true) : nullptr;
    // A bag without an energy script zeroes only the energy figure.
    const EnergyScript* energy = bag ? bag->es.get() : nullptr;
    auto count = [](int v) { return static_cast<long long>(v); };
    report.Set("coins", count(bag ? bag->GetCountCoins() : 0));
    report.Set("balls", count(bag ? bag->GetCountBalls() : 0));
    report.Set("eggs", count(bag ? bag->GetCountEggs() : 0));
    report.Set("gifts", count(bag ? bag->GetCountGifts() : 0));
    report.Set("stat_points", count(bag ? bag->GetAllCountStats() : 0));
    report.Set("energy", count(energy ? energy->count_of_energy : 0));
    report.Set("adverts_shown", std::map<std::string, long long>{{"interstitial", count(bag ? bag->interstitialsShown() : 0)},
                                                                 {"rewarded", count(bag ? bag->rewardedShown() : 0)}});
}
