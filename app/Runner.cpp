// Runner.cpp -- from the command line to a running engine, windowed or headless.
#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/ArenaRun.h"
#include "app/AudioReport.h"
#include "app/Autoplay.h"
#include "app/EngineSetup.h"
#include "app/MessageScreen.h"
#include "app/OptionFiles.h"
#include "app/MemoryProbe.h"
#include "app/PanelWatch.h"
#include "app/MenuClock.h"
#include "app/Options.h"
#include "app/PlayFrameTimer.h"
#include "app/EconomyReport.h"
#include "app/Report.h"
#include "app/WorldReport.h"
#include "app/WildReport.h"
#include "audio/SoundBank.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Core.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/services/Random.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SaveLock.h"
#include "scenes/GameScenes.h"
#include "scenes/ModelsScene.h"
#include "scenes/NewGame.h"
#include "scenes/ScriptLookAt.h"
#include "scenes/WorldLoading.h"
#include "world/BlockCatalogue.h"
#include "world/CatalogueError.h"
#include "economy/EconomyCatalogue.h"
#include "worldgen/WorldGenerator.h"

#ifdef BLOCKWILD_HAS_DESKTOP
#include "platform/desktop/AudioDevice.h"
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

// Whether a headless run without a frame count may end: `script` (when there is one) has played
// its last step and the running scene has nothing more to show by itself (the menu waits for a
// press; the world has ended loading).
bool HeadlessRunDone(Engine& engine, const ScriptInputSource* script) {
    if (script && !script->finished()) return false;
    if (engine.scenes().loadPending()) return false;
    if (engine.scenes().activeName() == kMenuSceneName) return true;
    return WorldGenerator::load_blocks;
}

// `frames` frames; without a count, until HeadlessRunDone has held for a second, so that the last
// step shows (a scene change in between starts the second again). With `autoplay`, until that
// many seconds of game time have passed since loading ended.
long RunHeadless(Engine& engine, std::optional<long> frames, const ScriptInputSource* script,
                 std::optional<long> autoplay = std::nullopt) {
    long run = 0;
    long settle = Options::kSettleFrames;
    const long limit = frames.value_or(autoplay ? std::numeric_limits<long>::max() : Options::kMaxHeadlessFrames);
    double loaded_at = -1.0;
    while (run < limit && !Application::quitRequested && !g_stop_signal) {
        if (autoplay && !frames) {
            if (WorldGenerator::load_blocks && loaded_at < 0.0) loaded_at = Time::realtimeAsDouble();
            if (loaded_at >= 0.0 && Time::realtimeAsDouble() - loaded_at >= static_cast<double>(*autoplay)) break;
        } else if (!frames) {
            if (!HeadlessRunDone(engine, script)) settle = Options::kSettleFrames;
            else if (settle-- <= 0) break;
        }
        engine.Step(kHeadlessFrameSeconds);
        ++run;
    }
    return run;
}

// The store as the chosen start wants it; without --new-game or --continue the menu decides and
// the store is left alone. A new game wipes it as the main menu's new game does. --continue with
// nothing to continue starts a world of the menu's default size, but wipes nothing: the creatures
// and counters a run kept without ever saving its world stay.
void PrepareStore(const Options& o) {
    constexpr int kDefaultWorldSize = 3;
    if (o.new_game) {
        WipeStoreForNewGame(*o.new_game);
    } else if (o.continue_game && !HasSavedWorld()) {
        Settings::SetInt("StartSize", kDefaultWorldSize);
        std::fprintf(stderr, "blockwild: no saved world to continue; starting a new world of size %d\n",
                     kDefaultWorldSize);
    }
}

}  // namespace

int RunBlockwild(int argc, char** argv) { return RunBlockwild(argc, argv, RunHooks{}); }

int RunBlockwild(int argc, char** argv, const RunHooks& hooks) {
    SecondsSinceProcessStart();   // reads the process's start before anything slow
    ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) return Fail(2, parsed.error + " (see --help)");
    const Options& o = parsed.options;
    if (o.help) {
        std::fputs(UsageText(), stdout);
        return 0;
    }
    if (std::string error = CheckOptionFiles(o); !error.empty()) return Fail(2, error);
    if (!o.arena.empty()) return RunArena(o);

#ifdef BLOCKWILD_HAS_DESKTOP
    if (!o.headless && !DesktopWindow::DisplayAvailable())
        return Fail(1, "no display found; run with --headless to play without a window");
#else
    if (!o.headless) return Fail(1, "this build has no window; run with --headless");
#endif
    // Every scene needs the block and economy catalogues; one that cannot be read ends the start
    // with its message.
    try {
        BlockCatalogue::Default();
        EconomyCatalogue::Default();
    } catch (const CatalogueError& e) {
        return Fail(1, e.what());
    }
    Application::isHeadless = o.headless;
    Application::quitRequested = false;
    Random::InitState(o.seed ? *o.seed : static_cast<uint64_t>(
                                             std::chrono::steady_clock::now().time_since_epoch().count()));

    // From here on a stop request ends the run the orderly way, the save committed and released.
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    const std::filesystem::path save_dir =
        o.save_dir.empty() ? SettingsStore::DefaultDirectory() : std::filesystem::path(o.save_dir);
    // One game per save, for as long as this run lasts (declared before the engine, so that the
    // store closes before the lock goes).
    SaveLock::Result save_lock = SaveLock::Acquire(save_dir);
    if (save_lock.heldElsewhere) return ShowCannotStart(o, save_lock.message);
    EngineSetup setup;
    setup.store = SettingsStore::Open(save_dir);
    if (!setup.store) return Fail(1, "cannot open or create the save directory");
    // The store has logged what it moved aside; say it once more where the player looks. (A store
    // that only reads has said so on the log; the world scene tells it on screen.)
    if (!setup.store->recoveryReason().empty())
        std::fprintf(stderr, "blockwild: %s\n", setup.store->recoveryReason().c_str());

    if (!o.input.empty()) {
        setup.script = std::make_unique<ScriptInputSource>();
        std::string error;
        if (!setup.script->LoadFile(o.input, &error)) return Fail(2, error);
        setup.script->onLookAt = LookAtNamed;
    }
    if (o.autoplay && !setup.script) setup.script = std::make_unique<ScriptInputSource>();
    ScriptInputSource* autoplay_input = o.autoplay ? setup.script.get() : nullptr;

    // The input system owns the script once the systems are added.
    const ScriptInputSource* script = setup.script.get();
    const auto wall_start = std::chrono::steady_clock::now();
    Engine engine;
    const PlayFrameTimer* timer = engine.AddSystem(
        std::make_unique<PlayFrameTimer>([] { return WorldGenerator::load_blocks; }, wall_start));
    AddGameSystems(engine, setup);
    // Every clip is made before the first frame, so that no frame waits for it.
    SoundBank::Get();
    AudioSystem* audio = engine.GetSystem<AudioSystem>();
    audio->SetMuted(o.mute);
    const MenuClock* menu_clock = engine.AddSystem(std::make_unique<MenuClock>(kMenuSceneName));
#ifdef BLOCKWILD_HAS_DESKTOP
    DesktopWindow window;
    if (!o.headless) {
        WindowOptions wo;
        if (!o.screenshot.empty()) wo.fixedFrameSeconds = kHeadlessFrameSeconds;
        if (o.gles) wo.dialect = GlDialect::kEs;
        if (o.window_size) {
            wo.width = o.window_size->first;
            wo.height = o.window_size->second;
        }
        if (!window.Open(wo)) return Fail(1, "cannot open the window: " + window.error());
        window.Attach(engine);
        window.SetTouchControlsShown(TouchControlsShown);
        window.SetCatchUpWhile(WorldLoading);
    }
    // Closed before the engine and its audio system go (declared after them).
    AudioDevice audio_device;
    if (!o.headless && !o.mute) audio_device.Open(*audio);
#endif
    AddStoreSystem(engine, setup);
    Autoplay* autoplay = autoplay_input ? engine.AddSystem(std::make_unique<Autoplay>(*autoplay_input)) : nullptr;
    MemoryProbe* memory =
        autoplay ? engine.AddSystem(std::make_unique<MemoryProbe>([] { return WorldGenerator::load_blocks; })) : nullptr;
    const PanelWatch* panels = o.report.empty() ? nullptr : engine.AddSystem(std::make_unique<PanelWatch>());

    PrepareStore(o);
    RegisterScenes(engine.scenes());
    // The scripted starts go straight into the world; a player starts at the menu.
    const bool straight_to_world = o.new_game || o.continue_game;
    engine.LoadSceneNow(straight_to_world ? kModelsSceneName : kMenuSceneName);
    if (!LastSceneFaults().empty())
        return Fail(1, "the scene is built wrong:\n" + SceneCheck::Describe(engine.scenes().activeName(), LastSceneFaults()));

    long frames = 0;
    if (o.headless) {
        frames = RunHeadless(engine, o.frames, script, o.autoplay);
        if (memory) memory->SampleNow();   // the end of play, before quitting and reporting allocate
        if (hooks.beforeQuit && engine.scenes().active()) hooks.beforeQuit(*engine.scenes().active());
        engine.ApplicationQuit();
    }
#ifdef BLOCKWILD_HAS_DESKTOP
    else {
        frames = window.RunFrames(engine, o.frames.value_or(-1));
        if (hooks.beforeQuit && engine.scenes().active()) hooks.beforeQuit(*engine.scenes().active());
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
        // -1: the menu was never drawn (a scripted start skips it).
        report.Set("menu_seconds", menu_clock->seconds().value_or(-1.0));
        AddWorldReport(report, *timer);
        AddEconomyReport(report);
        AddWildReport(report);
        if (panels) panels->AddToReport(report);
        AddAudioReport(report);
        if (autoplay) {
            autoplay->AddToReport(report);
            report.Set("frame_ms_max", timer->playFrames().max());
            report.Set("frames_over_50ms", timer->playFrames().slowCount());
            memory->AddToReport(report);
        }
        std::string error;
        if (!report.WriteFile(o.report, error)) return Fail(1, error);
    }
    return 0;
}
