// WorldSceneFixture.h -- the world scene "models" under test: seeded terrain, scripted input, the UI.
#pragma once

#include <memory>
#include <string>

#include "worldgen/HudState.h"
#include "creatures/UnreadableSave.h"
#include "platform/core/Core.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"
#include "platform/store/ScopedSettings.h"
#include "platform/store/Settings.h"
#include "platform/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "ui/GameGUI.h"
#include "world/Map.h"
#include "player/Builder.h"
#include "worldgen/WorldGenerator.h"

// Frame time of the headless runner.
inline constexpr double kFrame = 0.01;

// An in-memory store with fixed world seeds, the systems the scene's input and widgets need, and
// the game's scenes registered. The scene is loaded by Load, so that a test can fill the store
// first. The game-wide statics the scene writes start from their defaults in every test.
class WorldSceneFixture {
public:
    explicit WorldSceneFixture(uint64_t seed = 1) {
        ResetStatics();
        Random::InitState(seed);
        // Fixed world seeds: the same terrain on every run.
        Settings::SetFloat("First1", 12.5f);
        Settings::SetFloat("First2", -33.25f);
        Settings::SetInt("Perlin3D", 77);
        RegisterScenes(engine.scenes());
    }
    ~WorldSceneFixture() {
        engine.scenes().Unload();
        ResetStatics();
    }

    // What creatures, fights and catches need besides: animation, visibility, and adverts that
    // finish at once.
    void AddPlaySystems() {
        engine.AddSystem(std::make_unique<AnimationSystem>());
        engine.AddSystem(std::make_unique<VisibilitySystem>());
        LocalAdvertSettings ads;
        ads.presentation = AdPresentation::Instant;
        engine.AddSystem(std::make_unique<AdvertsSystem>(ads));
    }
    void Load() { engine.LoadSceneNow(kModelsSceneName); }
    Scene& scene() { return *engine.scenes().active(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }
    // Steps until the world generator has ended loading; false when it did not within `limit`.
    bool StepUntilLoaded(int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (WorldGenerator::load_blocks) return true;
            Step();
        }
        return WorldGenerator::load_blocks;
    }
    // Presses and releases `key` within the next frame, then steps that frame.
    void Tap(KeyCode key) {
        script->Key(NextFrameTime(), key);
        Step();
    }

    template <class T> T* Find() { return scene().FindObjectOfType<T>(true); }
    GameObject* Tagged(const char* tag) { return scene().FindWithTag(tag); }

    // Declared first, so that the store outlives the scene that writes to it.
    ScopedSettings settings;
    Engine engine;
    InputSystem* input = engine.AddSystem(std::make_unique<InputSystem>());
    ScriptInputSource* script = input->AddSource(std::make_unique<ScriptInputSource>());
    PhysicsSystem* physics = engine.AddSystem(std::make_unique<PhysicsSystem>());
    UISystem* ui = engine.AddSystem(std::make_unique<UISystem>());

    // Half a frame ahead: reached by the next frame's clock, not by this one's.
    static float NextFrameTime() { return Time::unscaledTime + static_cast<float>(kFrame) * 0.5f; }

private:
    static void ResetStatics() {
        Cursor::visible = true;
        Cursor::lockState = CursorLockMode::None;
        HudState::GameGUI_off_on = false;
        Screen::ResetToHeadless();
        RenderSettings::Reset();
        UnreadableSave::TakeNotice();
    }
};
