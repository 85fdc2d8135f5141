// GameScenes.h -- the game's scene names and the registration of their builders.
#pragma once

#include <string>
#include <vector>

#include "utility/SceneCheck.h"

class SceneManager;

// The world scene: the map, the player, the HUD and the pause control.
inline constexpr const char* kModelsSceneName = "models";
// The main menu, where the game starts; the pause panel's menu button loads it.
inline constexpr const char* kMenuSceneName = "Menu";

// Registers every scene of the game ("Menu", "models") and the scene-build checks. In debug
// builds each build is checked at once (SceneCheck) and its faults are logged as errors and kept
// for LastSceneFaults.
void RegisterScenes(SceneManager& scenes);
// The names RegisterScenes registers, in start order.
std::vector<std::string> GameSceneNames();

// The checks of every component type whose editor arrays the scenes fill. Safe to call again.
void RegisterGameSceneChecks();

// Faults found in the last checked build (debug builds only; empty in release builds).
const std::vector<SceneFault>& LastSceneFaults();
