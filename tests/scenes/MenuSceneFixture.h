// MenuSceneFixture.h -- the game from its menu, on a real store file in a fresh directory.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "creatures/UnreadableSave.h"
#include "platform/core/Core.h"
#include "platform/input/Cursor.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"
#include "platform/store/Settings.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UISystem.h"
#include "scenes/GameScenes.h"
#include "worldgen/HudState.h"
#include "worldgen/WorldGenerator.h"

// A directory of its own, removed with everything in it at the end.
class MenuSaveDir {
public:
    explicit MenuSaveDir(const std::string& name)
        : path_(std::filesystem::temp_directory_path() /
                ("blockwild-menu-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~MenuSaveDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Fill the store with Seed() before Load(); Committed() opens the file a second time, so it sees
// only what the store system has committed.
class MenuSceneFixture {
public:
    static constexpr double kFrame = 0.01;

    explicit MenuSceneFixture(const std::string& name) : dir(name) {
        ResetStatics();
        Random::InitState(3);
        input = engine.AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
        engine.AddSystem(std::make_unique<PhysicsSystem>());
        ui = engine.AddSystem(std::make_unique<UISystem>());
        engine.AddSystem(std::make_unique<StoreSystem>(SettingsStore::Open(dir.path())));
        RegisterScenes(engine.scenes());
    }
    ~MenuSceneFixture() {
        engine.scenes().Unload();
        ResetStatics();
    }

    void Load() { engine.LoadSceneNow(kMenuSceneName); }
    Scene& scene() { return *engine.scenes().active(); }
    const std::string& sceneName() { return engine.scenes().activeName(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kFrame);
    }

    template <class T> T* Find() { return scene().FindObjectOfType<T>(true); }
    GameObject* Object(const std::string& name) { return scene().Find(name); }
    Button* ButtonNamed(const std::string& label) {
        GameObject* g = scene().Find(label + " Button");
        return g ? g->GetComponent<Button>() : nullptr;
    }
    // A click on the shown button `label`, then the frame it happened in.
    bool Press(const std::string& label) {
        Button* b = ButtonNamed(label);
        const bool ran = b && ui->Click(*b);
        Step();
        return ran;
    }
    std::unique_ptr<SettingsStore> Committed() { return SettingsStore::Open(dir.path()); }

    // Half a frame ahead: reached by the next frame's clock, not by this one's.
    static float NextFrameTime() { return Time::unscaledTime + static_cast<float>(kFrame) * 0.5f; }

    MenuSaveDir dir;
    Engine engine;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
    UISystem* ui = nullptr;

private:
    static void ResetStatics() {
        Cursor::visible = true;
        Cursor::lockState = CursorLockMode::None;
        HudState::GameGUI_off_on = false;
        WorldGenerator::load_blocks = false;
        Time::timeScale = 1.0f;
        Screen::ResetToHeadless();
        RenderSettings::Reset();
        UnreadableSave::TakeNotice();
    }
};
