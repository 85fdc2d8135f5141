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
#include "tests/support/WildWorld.h"

namespace {

// The shared wild world (tests/support/WildWorld.h) with the systems of a game run that
// creatures use, scripted input and a bag full of balls.
struct WildBenchWorld : WildWorld {
    WildBenchWorld() {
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
        BuildWorld(Scene::Current());
        engine.Step(0.01);
        bag->count_balls.Set(1000);
    }
    ~WildBenchWorld() { PlayerAI::ResetShared(); }

    ScopedSettings settings;
    Engine engine;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
};

// One frame (fixed steps, physics, per-frame steps, animation, visibility) of 30 wild creatures
// wandering on land around the player, a third of them evolved, some near enough to meet him.
// (The trainer bots join this measure when they exist.)
void BM_WildCreatures30(benchmark::State& state) {
    WildBenchWorld w;
    for (int k = 0; k < 30; ++k) {
        const float angle = 12.0f * static_cast<float>(k);
        const Vector3 at = Quaternion::Euler(0, angle, 0) * Vector3(0, 0, 4.0f + static_cast<float>(k));
        w.Put(MobletNames::NameAt(k % 9), Vector3(at.x, 52, at.z), k % 3 == 0);
    }
    w.engine.Step(0.01);
    for (auto _ : state) w.engine.Step(0.01);
    state.counters["creatures"] = static_cast<double>(w.spawner->all_count_in_world_wild);
}
// 5000 frames are 50 s of game time: short of the first despawn check, so all 30 stay.
BENCHMARK(BM_WildCreatures30)->Unit(benchmark::kMillisecond)->Iterations(5000);

// One frame of a wave waiting for land over open water: three spawns, 200 draws each.
void BM_SpawnOverWater(benchmark::State& state) {
    WildBenchWorld w;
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
        WildBenchWorld w;
        Serial().Is_tikkit_exist("Rat", false);
        Serial().Increase_Count_Inv();
        AnimalAI* a = w.Put("Bee", Vector3(0, 52, 4), true);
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
