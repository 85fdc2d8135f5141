// MenuBench.cpp -- building the main menu and drawing its first frame, the game's start-up path.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/UISystem.h"
#include "scenes/GameScenes.h"

namespace {

// From an empty engine to the menu's first frame with its draw list collected (what the window
// draws), without the process's own start. The start-up goal, process start to menu drawn, is
// half a second; the report's menu_seconds measures the whole of it.
void BM_MenuToFirstFrame(benchmark::State& state) {
    ScopedSettings settings;
    for (auto _ : state) {
        Engine engine;
        engine.AddSystem(std::make_unique<InputSystem>());
        UISystem* ui = engine.AddSystem(std::make_unique<UISystem>());
        RegisterScenes(engine.scenes());
        engine.LoadSceneNow(kMenuSceneName);
        engine.Step(0.01);
        benchmark::DoNotOptimize(ui->CollectDrawList().size());
    }
}
BENCHMARK(BM_MenuToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
