// WildBench.cpp -- wild creatures' logic per frame, spawning over open water, and a catch session.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "creatures/AnimalAI.h"
#include "creatures/CatchingCam.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/Canvas.h"
#include "scenes/WildTemplates.h"
#include "world/Cube.h"
#include "world/Map.h"

namespace {

// Flat land at 51 around the origin, a player at (0, 52, 0) looking down +z with its controller,
// a bag and the wild spawner; the systems of a game run that creatures use.
struct WildWorld {
    WildWorld() {
        Random::InitState(17);
        PlayerAI::ResetShared();
        Serial::inv_count = 0;
        input = engine.AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        engine.AddSystem(std::make_unique<AnimationSystem>());
        engine.AddSystem(std::make_unique<VisibilitySystem>());
        engine.scenes().Register("bench", [](Scene&) {});
        engine.LoadSceneNow("bench");
        Scene& scene = Scene::Current();
        map = scene.CreateObject("map")->AddComponent<Map>();
        for (int x = -70; x <= 90; ++x)
            for (int z = -90; z <= 90; ++z) map->SetBlock(&stone, x, 51, z);
        scene.BeginBuild();
        player = scene.CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition(Vector3(0, 52, 0));
        auto* capsule = player->AddComponent<CapsuleCollider>();
        capsule->center = Vector3(0, 0.9f, 0);
        player->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* eye = scene.CreateObject("Main Camera", &player->transform());
        eye->tag = "MainCamera";
        eye->transform().SetLocalPosition(Vector3(0, 1.6f, 0));
        eye->AddComponent<Camera>();
        bag = scene.CreateObject("Bag", &scene.CreateObject("Hud")->transform())->AddComponent<Bag>();
        bag->Catch_can = scene.CreateObject("CatchCanvas")->AddComponent<Canvas>();
        controller = player->AddComponent<PlayerAI>();
        controller->cam_now = &eye->transform();
        controller->camera_Catch = WildTemplates::CatchCamera();
        controller->bag = bag;
        spawner = scene.CreateObject("Spawner")->AddComponent<SpawnController>();
        spawner->player = &player->transform();
        spawner->map = map;
        spawner->bag = bag;
        spawner->moblets = WildTemplates::All();
        scene.EndBuild();
        engine.Step(0.01);
        bag->count_balls.Set(1000);
    }
    ~WildWorld() { PlayerAI::ResetShared(); }

    AnimalAI* Put(int species, bool evolved, Vector3 at) {
        GameObject* g = Component::Instantiate(*WildTemplates::Make(species, evolved), at, Quaternion::identity());
        auto* a = g->GetComponent<AnimalAI>();
        a->evolve = evolved;
        a->sc = spawner;
        a->bag = bag;
        a->player = &player->transform();
        ++spawner->all_count_in_world_wild;
        return a;
    }

    ScopedSettings settings;
    Engine engine;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
    Cube stone;
    Map* map = nullptr;
    GameObject* player = nullptr;
    Bag* bag = nullptr;
    PlayerAI* controller = nullptr;
    SpawnController* spawner = nullptr;
};

// One frame (fixed steps, physics, per-frame steps, animation, visibility) of 30 wild creatures
// wandering on land around the player, a third of them evolved, some near enough to meet him.
// (The trainer bots join this measure when they exist.)
void BM_WildCreatures30(benchmark::State& state) {
    WildWorld w;
    for (int k = 0; k < 30; ++k) {
        const float angle = 12.0f * static_cast<float>(k);
        const Vector3 at = Quaternion::Euler(0, angle, 0) * Vector3(0, 0, 4.0f + static_cast<float>(k));
        w.Put(k % 9, k % 3 == 0, Vector3(at.x, 52, at.z));
    }
    w.engine.Step(0.01);
    for (auto _ : state) w.engine.Step(0.01);
    state.counters["creatures"] = static_cast<double>(w.spawner->all_count_in_world_wild);
}
// 5000 frames are 50 s of game time: short of the first despawn check, so all 30 stay.
BENCHMARK(BM_WildCreatures30)->Unit(benchmark::kMillisecond)->Iterations(5000);

// One frame of a wave waiting for land over open water: three spawns, 200 draws each.
void BM_SpawnOverWater(benchmark::State& state) {
    WildWorld w;
    Map* sea = Scene::Current().CreateObject("sea")->AddComponent<Map>();
    w.spawner->map = sea;
    w.spawner->SpawnWildMoblets();
    for (auto _ : state) w.spawner->Update();
    state.counters["pending"] = w.spawner->pendingWild();
}
BENCHMARK(BM_SpawnOverWater)->Unit(benchmark::kMillisecond);

// A whole catch session of an evolved creature after the game's first catch (25 % per hit):
// the glide, throws until caught (five misses at most, then a sure hit), the caught sequence.
// Reports the 99th percentile of the session's frame times.
void BM_CatchSession(benchmark::State& state) {
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        WildWorld w;
        Serial().Is_tikkit_exist("Rat", false);
        Serial().Increase_Count_Inv();
        AnimalAI* a = w.Put(1, true, Vector3(0, 52, 4));
        w.engine.Step(0.01);
        a->motor->moveSpeed = 0.0f;
        w.engine.Step(0.01);
        w.engine.Step(0.01);
        state.ResumeTiming();
        const Ref<AnimalAI> target = a;
        auto frame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            w.engine.Step(0.01);
            frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        };
        w.script->Key(Time::unscaledTime + 0.005f, KeyCode::Slash);
        frame();
        CatchingCam* rig = a->cam_lose->gameObject().GetComponent<CatchingCam>();
        for (int i = 0; i < 400 && !rig->enabled(); ++i) frame();
        for (int throw_no = 0; throw_no < 6 && target && !a->caughtStarted(); ++throw_no) {
            const float now = Time::unscaledTime + 0.005f;
            w.script->Finger(now, 0, ScriptedInputAction::TouchBegan, Vector2(640, 100));
            w.script->Finger(now + 0.1f, 0, ScriptedInputAction::TouchEnded, Vector2(640, 316));
            for (int i = 0; i < 340 && target && !a->caughtStarted(); ++i) frame();
        }
        for (int i = 0; i < 400 && target; ++i) frame();
        state.counters["caught"] = target ? 0.0 : 1.0;
    }
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["frame_ms_p99"] = frames[static_cast<size_t>(0.99 * static_cast<double>(frames.size() - 1))];
        state.counters["frames"] = static_cast<double>(frames.size());
    }
}
BENCHMARK(BM_CatchSession)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
