// Runner.cpp -- from the command line to a running engine, windowed or headless.
#include "app/Runner.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/EngineSetup.h"
#include "app/Options.h"
#include "app/Report.h"
#include "platform/core/Core.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"

#ifdef BLOCKWILD_HAS_DESKTOP
#include "platform/desktop/DesktopWindow.h"
#endif

namespace {

// The headless runner's fixed frame: the game's 100 frames per second.
constexpr double kHeadlessFrameSeconds = 0.01;

volatile std::sig_atomic_t g_stop_signal = 0;
void OnStopSignal(int) { g_stop_signal = 1; }

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "blockwild: %s\n", message.c_str());
    return code;
}

long RunHeadless(Engine& engine, long frames) {
    long run = 0;
    while (run < frames && !Application::quitRequested && !g_stop_signal) {
        engine.Step(kHeadlessFrameSeconds);
        ++run;
    }
    return run;
}

}  // namespace

int RunBlockwild(int argc, char** argv) {
    ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(2, parsed.error + " (see --help)");
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }

#ifdef BLOCKWILD_HAS_DESKTOP
    if (!o.headless && !DesktopWindow::DisplayAvailable())
        return Fail(1, "no display found; run with --headless to play without a window");
#else
    if (!o.headless) return Fail(1, "this build has no window; run with --headless");
#endif
    Application::isHeadless = o.headless;
    Application::quitRequested = false;
    Random::InitState(o.seed ? *o.seed : static_cast<uint64_t>(
                                             std::chrono::steady_clock::now().time_since_epoch().count()));

    EngineSetup setup;
    setup.store = SettingsStore::Open(o.save_dir.empty() ? SettingsStore::DefaultDirectory()
                                                        : std::filesystem::path(o.save_dir));
    if (!setup.store) return Fail(1, "cannot open or create the save directory");
    // The store has logged what it moved aside; say it once more where the player looks.
    if (!setup.store->recoveryReason().empty())
        std::fprintf(stderr, "blockwild: %s\n", setup.store->recoveryReason().c_str());
    if (!o.input.empty()) {
        setup.script = std::make_unique<ScriptInputSource>();
        std::string error;
        if (!setup.script->LoadFile(o.input, &error)) return Fail(2, error);
    }

    const auto wall_start = std::chrono::steady_clock::now();
    Engine engine;
    AddGameSystems(engine, setup);
#ifdef BLOCKWILD_HAS_DESKTOP
    DesktopWindow window;
    if (!o.headless) {
        WindowOptions wo;
        if (!o.screenshot.empty()) wo.fixedFrameSeconds = kHeadlessFrameSeconds;
        if (!window.Open(wo)) return Fail(1, "cannot open the window: " + window.error());
        window.Attach(engine);
    }
#endif
    AddStoreSystem(engine, setup);

    engine.scenes().Register(kDemoSceneName, BuildDemoScene);
    engine.LoadSceneNow(kDemoSceneName);

    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    long frames = 0;
    if (o.headless) {
        frames = RunHeadless(engine, o.frames.value_or(Options::kDefaultHeadlessFrames));
        engine.ApplicationQuit();
    }
#ifdef BLOCKWILD_HAS_DESKTOP
    else {
        frames = window.RunFrames(engine, o.frames.value_or(-1));
        window.Quit();
        if (!o.screenshot.empty() && !window.SaveScreenshot(o.screenshot))
            return Fail(1, "cannot write the screenshot \"" + o.screenshot + "\"");
    }
#endif
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count();

    if (!o.report.empty()) {
        Report report;
        report.Set("frames", static_cast<long long>(frames));
        report.Set("game_seconds", Time::timeAsDouble());
        report.Set("wall_seconds", wall);
        report.Set("scene", engine.scenes().activeName());
        report.Set("demo_gate_passes", static_cast<long long>(Settings::GetInt(kDemoPassesKey)));
        std::string error;
        if (!report.WriteFile(o.report, error)) return Fail(1, error);
    }
    return 0;
}
