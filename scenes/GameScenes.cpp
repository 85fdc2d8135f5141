// GameScenes.cpp -- which builder makes which scene, and the check after each build.
#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "platform/services/Debug.h"
#include "scenes/MenuScene.h"
#include "scenes/ModelsScene.h"

namespace {

std::vector<SceneFault> g_last_faults;

// Debug builds check what a builder made before its first frame, so that a missing entry is
// one clear line naming the object and the field rather than a crash when it is first used.
SceneManager::Builder Checked(void (*build)(Scene&)) {
    return [build](Scene& scene) {
        build(scene);
#ifndef NDEBUG
        g_last_faults = SceneCheck::Run(scene);
        if (!g_last_faults.empty()) Debug::LogError(SceneCheck::Describe(scene.name(), g_last_faults));
#endif
    };
}

}  // namespace

void RegisterScenes(SceneManager& scenes) {
    RegisterGameSceneChecks();
    scenes.Register(kMenuSceneName, Checked(BuildMenuScene));
    scenes.Register(kModelsSceneName, Checked(BuildModelsScene));
}

std::vector<std::string> GameSceneNames() { return {kMenuSceneName, kModelsSceneName}; }

const std::vector<SceneFault>& LastSceneFaults() { return g_last_faults; }
