// EconomyBench.cpp -- the bag's costs: opening the bag screen with a full roster, and a shop frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "creatures/MobletNames.h"
#include "creatures/Serial.h"
#include "economy/Bag.h"
#include "economy/EconomyCatalogue.h"
#include "economy/ShopScript.h"
#include "economy/snaredex.h"
#include "platform/core/Core.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UISystem.h"
#include "scenes/BagScreen.h"

namespace {

// The bag screen as the world scene builds it, in a scene of its own, with all nine species caught
// (a third of them evolved, one dead).
struct BagWorld {
    ScopedSettings settings;
    Engine engine;
    BagScreen screen;

    BagWorld() {
        Random::InitState(5);
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        engine.AddSystem(std::make_unique<UISystem>());
        engine.scenes().Register("bag", [this](Scene& scene) {
            scene.BeginBuild();
            screen = BagScreen::Build(scene, nullptr, EconomyCatalogue::Default());
            scene.EndBuild();
        });
        Serial().StartGame();
        engine.LoadSceneNow("bag");
        engine.Step(0.01);
        for (int k = 0; k < MobletNames::kCount; ++k) {
            Serial().Is_tikkit_exist(MobletNames::NameAt(k), k % 3 == 0);
            screen.bag->SetButtonMetod();
        }
        screen.bag->SetLIveDeath("Eve", false);
        engine.Step(0.01);
    }
};

// OnBag with a full roster: every button's portrait, the dead markers, stats, class icon and the
// large portrait set, and the loot box's control checked.
void BM_BagOpen(benchmark::State& state) {
    BagWorld w;
    Bag& bag = *w.screen.bag;
    for (auto _ : state) {
        bag.now_button_bag = -1;
        bag.OnBag();
        bag.OnBagClose();
    }
}
BENCHMARK(BM_BagOpen)->Unit(benchmark::kMicrosecond);

// One frame of the open shop page with the carousel moving: physics triggers, the offer, scaling.
void BM_ShopFrame(benchmark::State& state) {
    BagWorld w;
    w.screen.bag->OnBag();
    w.engine.scenes().active()->FindObjectOfType<snaredex>()->VKLADKA_SHOP();
    int frame = 0;
    for (auto _ : state) w.engine.Step(0.01, 0.01 * ++frame);
}
BENCHMARK(BM_ShopFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
