// Engine.cpp -- the frame loop.
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Time.h"

namespace {
// The newest engine, not owned. Engines can nest: each remembers the one before it and puts it
// back when destroyed.
Engine* g_engine = nullptr;
}  // namespace

Engine::Engine() : previous_(g_engine) {
    // previous_ was already read from g_engine in the initializer list, so overwriting it here
    // loses nothing. The Time values are shared by all engines and restart at zero here; the
    // destructor restores only the pointer.
    g_engine = this;
    Time::deltaTime = Time::unscaledDeltaTime = 0.0f;
    Time::time = Time::fixedTime = Time::unscaledTime = Time::realtimeSinceStartup = 0.0f;
    Time::timeScale = 1.0f;
    Time::frameCount = 0;
    Time::time_d_ = Time::fixed_d_ = Time::unscaled_d_ = Time::real_d_ = 0.0;
}

Engine::~Engine() {
    // The scene goes first, while its systems and the scheduler still exist.
    scenes_.Unload();
    systems_.clear();
    if (g_engine == this) g_engine = previous_;
}

Engine& Engine::Current() {
    assert(g_engine && "no engine is running");
    return *g_engine;
}

bool Engine::HasCurrent() { return g_engine != nullptr; }

void Engine::LoadSceneNow(const std::string& name) {
    // Call this between frames: Step holds a pointer to the active scene throughout a frame. A
    // load left pending during a frame is applied by Step near its end.
    if (scenes_.LoadScene(name)) LoadPendingScene();
}

void Engine::LoadPendingScene() {
    if (!scenes_.loadPending()) return;
    for (auto& s : systems_) s->BeforeSceneUnload();
    scenes_.ApplyPendingLoad();
    for (auto& s : systems_) s->AfterSceneLoad();
}

void Engine::Step(double frameSeconds, double realNow) {
    const double scale = std::max(0.0f, Time::timeScale);
    // The cap comes before the scale: with a maximum of 0.1, a 0.5 s frame at scale 2 advances
    // game time by 0.2 s. The unscaled clocks below take the full frame.
    const double scaled = std::min(frameSeconds, static_cast<double>(Time::maximumDeltaTime)) * scale;

    Time::frameCount += 1;
    Time::unscaled_d_ += frameSeconds;
    // A negative realNow means the caller has no clock reading, so frame lengths are summed
    // instead.
    Time::real_d_ = realNow >= 0.0 ? realNow : Time::real_d_ + frameSeconds;
    Time::unscaledDeltaTime = static_cast<float>(frameSeconds);
    Time::unscaledTime = static_cast<float>(Time::unscaled_d_);
    Time::realtimeSinceStartup = static_cast<float>(Time::real_d_);

    for (auto& s : systems_) s->BeginFrame();
    Scene* scene = scenes_.active();
    if (scene) scene->RunStarts();

    // Fixed steps catch up with the new scaled time.
    const double target = Time::time_d_ + scaled;
    // May run no times or several in one frame. Time is set to each step's own moment, so
    // callbacks see time equal to fixedTime, and deltaTime as the fixed step; target is therefore
    // computed beforehand and restored afterwards.
    while (fixedSteps_.NextDue(target, Time::fixedDeltaTime)) {
        Time::fixed_d_ = fixedSteps_.Take();
        Time::time_d_ = Time::fixed_d_;
        Time::time = Time::fixedTime = static_cast<float>(Time::fixed_d_);
        Time::deltaTime = Time::fixedDeltaTime;
        if (scene) scene->RunFixedUpdate();
        for (auto& s : systems_) s->FixedStep();
        routines_.ResumeFixed();
    }

    Time::time_d_ = target;
    Time::time = static_cast<float>(target);
    Time::deltaTime = static_cast<float>(scaled);

    if (scene) {
        // A second pass, so that starts which became due during the fixed steps run before Update.
        scene->RunStarts();
        scene->RunUpdate();
    }
    // Frame routines resume between Update and LateUpdate, so LateUpdate sees what they changed.
    routines_.ResumeFrame();
    if (scene) scene->RunLateUpdate();
    for (auto& s : systems_) s->AfterLateUpdate();
    for (auto& s : systems_) s->Render();
    for (auto& s : systems_) s->BeginGUI();
    if (scene) scene->RunGUI();
    for (auto& s : systems_) s->EndGUI();
    if (scene) scene->RunDestroys();
    // The scene changes only here, after the last use of the scene pointer in this frame.
    LoadPendingScene();
    for (auto& s : systems_) s->EndFrame();
}

void Engine::ApplicationPause(bool paused) {
    if (Scene* scene = scenes_.active()) scene->SendApplicationPause(paused);
    for (auto& s : systems_) s->ApplicationPause(paused);
}

void Engine::ApplicationQuit() {
    if (Scene* scene = scenes_.active()) scene->SendApplicationQuit();
    for (auto& s : systems_) s->ApplicationQuit();
}
