// Engine.h -- owns the loaded scene, the routines and the systems, and steps whole frames.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/FixedStepCounter.h"
#include "platform/core/SceneManager.h"
#include "platform/routine/RoutineScheduler.h"

class Engine {
public:
    // Resets the clock; one engine runs at a time (tests make a fresh one per case).
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    template <class T> T* AddSystem(std::unique_ptr<T> system) {
        T* raw = system.get();
        systems_.push_back(std::move(system));
        return raw;
    }
    template <class T> T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // One frame in the engine's frame order. `frameSeconds` of unscaled time pass;
    // real time advances by the same unless `realNow` (seconds since start) is given.
    void Step(double frameSeconds, double realNow = -1.0);
    // Loads `name` at once, outside a frame (start-up).
    void LoadSceneNow(const std::string& name);

    // The application lost or regained the foreground.
    void ApplicationPause(bool paused);
    // The application is about to quit.
    void ApplicationQuit();

private:
    void LoadPendingScene();

    RoutineScheduler routines_;
    FixedStepCounter fixedSteps_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    SceneManager scenes_;   // last, so the scene ends before the systems and routines go
    Engine* previous_ = nullptr;
};
