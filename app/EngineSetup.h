// EngineSetup.h -- the engine systems every run of the game uses, added in frame order.
#pragma once

#include <memory>
#include <string>

class Engine;
class SettingsStore;
class ScriptInputSource;

struct EngineSetup {
    std::unique_ptr<SettingsStore> store;      // required
    std::unique_ptr<ScriptInputSource> script; // optional scripted input
};

// Input first (every later step reads it), then physics, animation, visibility, the UI, the
// adverts, the audio, the pause that quitting sends (QuitPauseSystem); the store last, so that its end-of-frame commit sees everything the frame wrote.
// A window, when there is one, is attached by the caller before the store is added: see
// AddStoreSystem.
void AddGameSystems(Engine& engine, EngineSetup& setup);
void AddStoreSystem(Engine& engine, EngineSetup& setup);
