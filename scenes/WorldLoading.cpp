// WorldLoading.cpp -- the loading state read from the scene manager and the world generator.
#include "scenes/WorldLoading.h"

#include "platform/core/Core.h"
#include "scenes/GameScenes.h"
#include "worldgen/WorldGenerator.h"

bool WorldLoading() {
    const SceneManager& scenes = SceneManager::Current();
    return !scenes.loadPending() && scenes.activeName() == kModelsSceneName && !WorldGenerator::load_blocks;
}
