// MotionBench.cpp -- the cost of character moves against blocks and of aim ray casts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/Core.h"
#include "platform/render/Ray.h"
#include "world/Cube.h"
#include "world/Fluid.h"
#include "world/Map.h"
#include "motion/CharacterCollider.h"
#include "motion/CharacterMotor.h"
#include "motion/MapRayIntersection.h"

namespace {

// A 96 x 96 stretch of stone whose surface steps between y = 20 and 22, with water on the low
// cells, so that walkers keep meeting floors, steps and walls.
struct Terrain {
    Terrain() {
        engine.scenes().Register("bench", [](Scene&) {});
        engine.LoadSceneNow("bench");
        map = Scene::Current().CreateObject("map")->AddComponent<Map>();
        for (int x = -48; x < 48; ++x)
            for (int z = -48; z < 48; ++z) {
                const int top = 20 + ((x / 4 + z / 5) % 3 + 3) % 3;
                for (int y = 0; y <= top; ++y) map->SetBlock(&stone, x, y, z);
                if (top == 20) map->SetBlock(&water, x, 21, z);
            }
    }
    static float Ground(int x, int z) { return 20.5f + static_cast<float>(((x / 4 + z / 5) % 3 + 3) % 3); }

    Engine engine;
    Cube stone;
    Fluid water;
    Map* map = nullptr;
};

// One CharacterCollider::Move of a capsule walking over the steps at 6 units/s.
void BM_CharacterMove(benchmark::State& state) {
    Terrain t;
    GameObject* o = Scene::Current().CreateObject("walker");
    o->transform().SetPosition({0.0f, Terrain::Ground(0, 0), 0.0f});
    auto* c = o->AddComponent<CharacterCollider>();
    const Vector3 step(0.12f, -0.008f, 0.05f);
    for (auto _ : state) {
        c->Move(step);
        if (o->transform().position().x > 40.0f)
            o->transform().SetPosition({-40.0f, Terrain::Ground(-40, 0) + 1.0f, o->transform().position().z - 20.0f});
        if (o->transform().position().z > 40.0f || o->transform().position().z < -40.0f)
            o->transform().SetPosition({o->transform().position().x, 23.0f, 0.0f});
        benchmark::DoNotOptimize(c->groundNormal);
    }
}
BENCHMARK(BM_CharacterMove);

// One physics step of 100 creatures with their motors, each chasing a point that circles its
// home 8 cells away, jumping over the steps they meet.
void BM_MotorStep100(benchmark::State& state) {
    Terrain t;
    std::vector<CharacterMotor*> motors;
    std::vector<Vector3> homes;
    Scene& scene = Scene::Current();
    for (int i = 0; i < 100; ++i) {
        scene.BeginBuild();
        GameObject* o = scene.CreateObject("creature");
        const int x = (i % 10) * 6 - 27, z = (i / 10) * 6 - 27;
        homes.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
        o->transform().SetPosition({static_cast<float>(x), Terrain::Ground(x, z), static_cast<float>(z)});
        o->AddComponent<CharacterCollider>();
        auto* m = o->AddComponent<CharacterMotor>();
        m->apply_jumping_inMotor = true;
        scene.EndBuild();
        motors.push_back(m);
    }
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 0.01f;
        for (size_t i = 0; i < motors.size(); ++i) {
            const float a = angle + static_cast<float>(i);
            Vector3 to = homes[i] + Vector3(std::cos(a), 0.0f, std::sin(a)) * 8.0f - motors[i]->transform().position();
            to.y = 0.0f;
            motors[i]->inputMoveDirection = to.normalized();
        }
        t.engine.Step(0.02);
    }
    int grounded = 0;
    for (CharacterMotor* m : motors) grounded += m->IsGrounded() ? 1 : 0;
    state.counters["grounded"] = grounded;
}
BENCHMARK(BM_MotorStep100)->Unit(benchmark::kMicrosecond);

// One aim ray of 10 cells from eye height, tilted down across the steps (the builder's cast).
void BM_RayCast10(benchmark::State& state) {
    Terrain t;
    const Ray ray({0.3f, 24.1f, 0.2f}, {0.7f, -0.35f, 0.62f});
    for (auto _ : state) benchmark::DoNotOptimize(MapRayIntersection::Intersection(*t.map, ray, 10.0f));
}
BENCHMARK(BM_RayCast10);

// The longest box of a 10-cell ray: along the diagonal, through open air.
void BM_RayCast10Diagonal(benchmark::State& state) {
    Terrain t;
    const Ray ray({-5.0f, 23.0f, -5.0f}, {1.0f, 1.0f, 1.0f});
    for (auto _ : state) benchmark::DoNotOptimize(MapRayIntersection::Intersection(*t.map, ray, 10.0f));
}
BENCHMARK(BM_RayCast10Diagonal);

}  // namespace
