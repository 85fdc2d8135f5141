// ServicesBench.cpp -- cost of the 2D noise, the random source and one input frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/PerlinNoise.h"
#include "platform/services/Random.h"

namespace {

// 1 000 samples at scattered points, as terrain generation takes them.
void BM_PerlinNoise(benchmark::State& state) {
    Random::InitState(1);
    float xs[1000], ys[1000];
    for (int i = 0; i < 1000; ++i) {
        xs[i] = Random::Range(-5000.0f, 5000.0f);
        ys[i] = Random::Range(-5000.0f, 5000.0f);
    }
    for (auto _ : state) {
        float sum = 0.0f;
        for (int i = 0; i < 1000; ++i) sum += PerlinNoise(xs[i], ys[i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PerlinNoise);

void BM_RandomRange(benchmark::State& state) {
    Random::InitState(1);
    for (auto _ : state) {
        int sum = 0;
        for (int i = 0; i < 1000; ++i) sum += Random::Range(0, 100);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RandomRange);

// One frame of sampling with a script holding two axes and a button.
void BM_InputFrame(benchmark::State& state) {
    InputSystem system;
    auto* script = system.AddSource(std::make_unique<ScriptInputSource>());
    script->Axis(0, "Horizontal", 1).Axis(0, "Vertical", -1).Press(0, "Jump");
    float now = 0.0f;
    for (auto _ : state) {
        system.Sample(now += 0.01f);
        benchmark::DoNotOptimize(system.Axis("Horizontal"));
    }
}
BENCHMARK(BM_InputFrame);

}  // namespace
