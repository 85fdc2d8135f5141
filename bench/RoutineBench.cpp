// RoutineBench.cpp -- the cost of a frame with many routines waiting.
#include <benchmark/benchmark.h>

#include "platform/core/Core.h"

namespace {

class Sleeper : public Component {
public:
    Routine Sleep() {
        for (;;) co_await WaitForSeconds(1.0e9);
    }
};

// One frame step with 100 000 routines waiting on seconds.
void BM_RoutinesWaiting(benchmark::State& state) {
    Engine engine;
    engine.scenes().Register("bench", [](Scene&) {});
    engine.LoadSceneNow("bench");
    auto* s = Scene::Current().CreateObject("sleepers")->AddComponent<Sleeper>();
    for (int i = 0; i < 100000; ++i) s->StartCoroutine(s->Sleep());
    for (auto _ : state) engine.Step(0.01);
    state.counters["routines"] = static_cast<double>(engine.routines().count());
}
BENCHMARK(BM_RoutinesWaiting)->Unit(benchmark::kMillisecond);

}  // namespace
