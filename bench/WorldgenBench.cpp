// WorldgenBench.cpp -- the noise functions and one whole terrain column, with fixed world seeds.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Random.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "world/BlockCatalogue.h"
#include "world/BlockSet.h"
#include "world/ChunkSunLightComputer.h"
#include "world/ColumnMap.h"
#include "world/Map.h"
#include "worldgen/PerlinNoise2D.h"
#include "worldgen/PerlinNoise3D.h"
#include "worldgen/TerrainGenerator.h"

namespace {

constexpr int kCalls = 1000;

// The seeds the terrain tests pin.
void StoreSeeds() {
    Settings::SetFloat("First1", 12.5f);
    Settings::SetFloat("First2", -33.25f);
    Settings::SetInt("Perlin3D", 77);
}

// Points spread over many lattice cells, so that the table reads are not all cache-warm neighbours.
std::vector<std::array<float, 3>> ScatteredPoints(float extent) {
    Random::InitState(17);
    std::vector<std::array<float, 3>> points(kCalls);
    for (auto& p : points) {
        p = {Random::Range(-extent, extent), Random::Range(-extent, extent), Random::Range(-extent, extent)};
    }
    return points;
}

// 1 000 PerlinNoise3D.PerlinNoise calls at scattered points.
void BM_PerlinNoise3D(benchmark::State& state) {
    ScopedSettings settings;
    StoreSeeds();
    const PerlinNoise3D noise(0.02f);
    const auto points = ScatteredPoints(200.0f);
    for (auto _ : state) {
        float sum = 0.0f;
        for (const auto& p : points) sum += noise.PerlinNoise(p[0], p[1], p[2]);
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_call"] = benchmark::Counter(
        static_cast<double>(kCalls), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PerlinNoise3D)->Unit(benchmark::kMicrosecond);

// 1 000 PerlinNoise2D.Noise calls with 4 octaves (the island noise) at scattered world cells.
void BM_PerlinNoise2D4Octaves(benchmark::State& state) {
    ScopedSettings settings;
    StoreSeeds();
    PerlinNoise2D noise(1.0f / 140.0f);
    noise.SetOctaves(4);
    const auto points = ScatteredPoints(5000.0f);
    for (auto _ : state) {
        float sum = 0.0f;
        for (const auto& p : points) sum += noise.Noise(p[0], p[2]);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PerlinNoise2D4Octaves)->Unit(benchmark::kMicrosecond);

// A scene with the game's block catalogue; each column goes into a fresh map.
class ColumnScene {
public:
    ColumnScene() {
        engine_.scenes().Register("bench", [](Scene&) {});
        engine_.LoadSceneNow("bench");
        Scene& scene = Scene::Current();
        scene.BeginBuild();
        BlockCatalogue::Default().FillBlockSet(*scene.CreateObject("blocks")->AddComponent<BlockSet>());
        scene.EndBuild();
        StoreSeeds();
    }
    Map& NewMap() {
        if (map_object_) Component::Destroy(map_object_);
        engine_.Step(0.01);
        map_object_ = Scene::Current().CreateObject("map");
        return *map_object_->AddComponent<Map>();
    }

private:
    ScopedSettings settings_;
    Engine engine_;
    GameObject* map_object_ = nullptr;
};

// One whole column (3, -3) into an empty map: every layer without frame waits, then grass. The
// column's sun light, which grass needs, is computed outside the timing.
void BM_GenerateColumn(benchmark::State& state) {
    ColumnScene scene;
    int layers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Map& map = scene.NewMap();
        TerrainGenerator gen(map);
        ColumnMap columns;
        columns.SetBuilt(3, -3);
        state.ResumeTiming();

        layers = gen.GenerateAllLayers(3, -3);

        state.PauseTiming();
        ChunkSunLightComputer::ComputeRays(map, 3, -3);
        ChunkSunLightComputer::Scatter(map, columns, 3, -3);
        state.ResumeTiming();

        gen.GeneratePlants(3, -3);
    }
    state.counters["layers"] = layers;
}
BENCHMARK(BM_GenerateColumn)->Unit(benchmark::kMillisecond);

}  // namespace
