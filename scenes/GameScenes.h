// GameScenes.h -- the game's scene names and the registration of their builders.
#pragma once

class SceneManager;

// The world scene: the map, the player, the HUD and the pause control.
inline constexpr const char* kModelsSceneName = "models";
// The main menu's name, which the pause panel's menu button loads. The menu is not built yet:
// while it is not registered, that load is refused and the world scene stays.
inline constexpr const char* kMenuSceneName = "Menu";

// Registers every scene the game has built so far ("models").
void RegisterScenes(SceneManager& scenes);
