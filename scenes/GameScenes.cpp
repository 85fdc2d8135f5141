// GameScenes.cpp -- which builder makes which scene.
#include "scenes/GameScenes.h"

#include "platform/core/SceneManager.h"
#include "scenes/ModelsScene.h"

void RegisterScenes(SceneManager& scenes) { scenes.Register(kModelsSceneName, BuildModelsScene); }
