// DesktopBench.cpp -- frames of the demonstration scene in a real window (desktop builds only).
#if defined(BLOCKWILD_HAS_DESKTOP)

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Core.h"
#include "platform/desktop/DemoScene.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Gl.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UISystem.h"

namespace {

// One whole frame (engine step, 3D pass, GUI pass, swap) of the demonstration scene with
// state.range(0) extra static meshes of 24 vertices, in a window state.range(1) pixels wide
// (16:9). With state.range(2) set each frame is finished on the GPU before the next begins (the
// frame's full cost); without, frames overlap as in the window's own loop. Without a display it
// uses SDL's offscreen driver (Mesa's llvmpipe). For the figure on two cores:
// `LP_NUM_THREADS=2 taskset -c 0,1 scripts/bench --benchmark_filter=Desktop`.
void BM_DesktopDemoFrame(benchmark::State& state) {
    const bool finish = state.range(2) != 0;
    if (!DesktopWindow::DisplayAvailable()) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const int meshes = static_cast<int>(state.range(0));
    Engine engine;
    engine.AddSystem(std::make_unique<InputSystem>());
    engine.AddSystem(std::make_unique<UISystem>());
    engine.scenes().Register(DemoScene::kName, [meshes](Scene& s) { DemoScene::Build(s, meshes); });
    engine.LoadSceneNow(DemoScene::kName);

    DesktopWindow window;
    WindowOptions options;
    options.width = static_cast<int>(state.range(1));
    options.height = options.width * 9 / 16;
    options.vsync = false;
    options.pace = false;
    options.keepLastFrame = false;
    options.showFps = true;
    options.fixedFrameSeconds = 0.01;
    if (!window.Open(options)) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    // Past the first uploads and the frames after which still meshes are merged.
    window.RunFrames(engine, 30);
    glFinish();
    rusage before{}, after{};
    getrusage(RUSAGE_SELF, &before);
    for (auto _ : state) {
        window.RunFrames(engine, 1);
        if (finish) glFinish();
    }
    glFinish();
    getrusage(RUSAGE_SELF, &after);
    // Processor time of every thread (the rasteriser's workers too) per frame, in ms.
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    const double cpu = ms(after.ru_utime) + ms(after.ru_stime) - ms(before.ru_utime) - ms(before.ru_stime);
    state.counters["all_threads_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = window.stats().lastDrawCalls();
    state.counters["scene_draw_calls"] = window.renderStats().drawCalls;
    state.counters["surfaces"] = window.renderStats().surfaces;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    window.Quit();
}
BENCHMARK(BM_DesktopDemoFrame)
    ->Args({0, 1280, 1})
    ->Args({2000, 1280, 1})
    ->Args({2000, 320, 1})->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

#endif
