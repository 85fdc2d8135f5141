// StoreSystem.h -- commits the settings store at the end of every frame and on pause, quit and scene load.
#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"

class SettingsStore;

// Owns the store and installs it for the Settings facade while it lives. Add it to the engine
// after every system that writes settings in its own EndFrame, so those writes join the frame.
class StoreSystem : public EngineSystem {
public:
    // `store` must not be null.
    explicit StoreSystem(std::unique_ptr<SettingsStore> store);
    // Commits what is pending and uninstalls the store when it is still the installed one.
    ~StoreSystem() override;

    SettingsStore& store() { return *store_; }

    void EndFrame() override;
    void BeforeSceneUnload() override;
    void AfterSceneLoad() override;
    void ApplicationPause(bool paused) override;
    void ApplicationQuit() override;

private:
    std::unique_ptr<SettingsStore> store_;
    SettingsStore* previous_ = nullptr;
};
