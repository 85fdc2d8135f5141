// EngineSetup.cpp -- the standard systems of a game run.
#include "app/EngineSetup.h"

#include "app/QuitPauseSystem.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreSystem.h"
#include "platform/ui/UISystem.h"

// Fills an engine in two calls, so that the caller can attach a window between the game systems
// and the store. The engine takes ownership of each system as it is added. The setup gives up its
// script and its store by move, so one EngineSetup is meant for one engine.
void AddGameSystems(Engine& engine, EngineSetup& setup) {
    auto* input = engine.AddSystem(std::make_unique<InputSystem>());
    // The InputSystem already belongs to the engine, so it is reached through the pointer
    // AddSystem returned. A null script adds no source.
    if (setup.script) input->AddSource(std::move(setup.script));
    engine.AddSystem(std::make_unique<PhysicsSystem>());
    engine.AddSystem(std::make_unique<AnimationSystem>());
    engine.AddSystem(std::make_unique<VisibilitySystem>());
    engine.AddSystem(std::make_unique<UISystem>());
    engine.AddSystem(std::make_unique<AdvertsSystem>());
    engine.AddSystem(std::make_unique<AudioSystem>());
    engine.AddSystem(std::make_unique<QuitPauseSystem>());
}

void AddStoreSystem(Engine& engine, EngineSetup& setup) {
    engine.AddSystem(std::make_unique<StoreSystem>(std::move(setup.store)));
}
