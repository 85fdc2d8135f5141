// CompanionBench.cpp -- a world frame with the summoned creature, five bots with creatures and 30 wild ones.
#include <benchmark/benchmark.h>

#include <memory>

#include "creatures/BotsCharactersInWorld.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/Canvas.h"
#include "scenes/CompanionTemplates.h"
#include "scenes/FightWiring.h"
#include "tests/support/WildWorld.h"

namespace {

struct CompanionBenchWorld : WildWorld {
    CompanionBenchWorld() {
        // A fixed seed, set before anything is built, makes the draws from Random repeat from run
        // to run.
        Random::InitState(23);
        // This state and inv_count are static, so they outlive any one world; clearing them keeps
        // an earlier world in the same process from affecting this one.
        PlayerAI::ResetShared();
        Serial::inv_count = 0;
        InputSystem* input = engine.AddSystem(std::make_unique<InputSystem>());
        input->AddSource(std::make_unique<ScriptInputSource>());
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        engine.AddSystem(std::make_unique<AnimationSystem>());
        engine.AddSystem(std::make_unique<VisibilitySystem>());
        engine.scenes().Register("bench", [](Scene&) {});
        engine.LoadSceneNow("bench");
        Scene& scene = Scene::Current();
        BuildWorld(scene);
        scene.BeginBuild();
        GameObject* hud = scene.CreateObject("Hud");
        hud->AddComponent<Canvas>();
        FightWiring::Parts parts;
        // These come from the WildWorld base, so BuildWorld has to run before the wiring.
        parts.controller = controller;
        parts.bag = bag;
        parts.spawner = spawner;
        parts.body = player;
        parts.hudCanvas = hud;
        parts.map = map;
        wiring = FightWiring::Wire(scene, parts);
        scene.EndBuild();
        engine.Step(0.01);
        Serial serial;
        serial.StartGame();
        // The inventory count rises only when the call reports that Bat was not there yet. Bat is
        // the species the benchmark summons.
        if (!serial.Is_tikkit_exist("Bat", false)) serial.Increase_Count_Inv();
    }
    // The body runs before the members are destroyed, so the shared state is reset while the
    // engine and its scene still exist.
    ~CompanionBenchWorld() { PlayerAI::ResetShared(); }

    // Members are destroyed in reverse order: the wiring first, then the engine, and the settings
    // scope last, so it still holds while the engine shuts down.
    ScopedSettings settings;
    Engine engine;
    FightWiring wiring;
};

// One frame (fixed steps, physics, per-frame steps, animation, visibility) of the summoned
// creature following the player, five wandering bots each with its creature, and 30 wild
// creatures, a third evolved.
void BM_WorldWithCreatures(benchmark::State& state) {
    CompanionBenchWorld w;
    FightWiring::SummonAt("Bat", Vector3(1, 52, 1), w.bag, w.player, w.map, w.wiring.hooks);
    for (int k = 0; k < 5; ++k) {
        // Five steps of 72 degrees space the bots evenly on a circle of radius 15; k = 1 lands
        // near x 14.3, z 4.6.
        const Vector3 at = Quaternion::Euler(0, 72.0f * static_cast<float>(k), 0) * Vector3(0, 0, 15.0f);
        GameObject* g = Component::Instantiate(*w.spawner->player_bot, Vector3(at.x, 52, at.z), Quaternion::identity());
        // The bot is instantiated directly, so its link to the spawner and the spawner's count are
        // set by hand.
        g->GetComponent<BotsCharactersInWorld>()->sc = w.spawner;
        ++w.spawner->all_count_bots;
    }
    for (int k = 0; k < 30; ++k) {
        // A spiral: 12 degrees and one unit further out per creature, from radius 4 at k = 0 to 33
        // at k = 29.
        const Vector3 at = Quaternion::Euler(0, 12.0f * static_cast<float>(k), 0) * Vector3(0, 0, 4.0f + static_cast<float>(k));
        // Names repeat every 9 and evolution every 3, so the name indices 0, 3 and 6 are the
        // evolved ones each time round.
        w.Put(MobletNames::NameAt(k % 9), Vector3(at.x, 52, at.z), k % 3 == 0);
    }
    // Two seconds of game time pass outside the measured loop.
    for (int i = 0; i < 200; ++i) w.engine.Step(0.01);   // grown, creatures made
    for (auto _ : state) w.engine.Step(0.01);
    // Read after the loop, so the counters show the population left at the end of the run.
    state.counters["bots"] = static_cast<double>(Scene::Current().FindObjectsOfType<BotsCharactersInWorld>().size());
    state.counters["wild"] = static_cast<double>(w.spawner->all_count_in_world_wild);
    state.counters["summoned"] = PlayerAI::moblet_player ? 1.0 : 0.0;
}
// 5000 frames are 50 s of game time: short of the first despawn checks, so everything stays.
BENCHMARK(BM_WorldWithCreatures)->Unit(benchmark::kMillisecond)->Iterations(5000);

}  // namespace
