// ModelsScene.h -- builds the world scene "models": map, player, camera, HUD, inventory and pause.
#pragma once

#include "platform/math/Vector3.h"

class Scene;

// Objects, in creation order: the block set; the HUD canvas, the touch-controls panel, the
// loading screen and the notice line; the map with its world generator; the player with its
// camera; the HUD's manager object (GUIManager, GameGUI, PauseGUI, the inventory window and the
// notice) and the pause panel; the bag's screens; the wild life (the spawner, the player
// controller and free throw, the catch screen and the prompts). Everything but the block set is
// made in one build, so that every cross-object field is set before any component wakes. The
// trainer bots do not exist yet: the hooks that would reach them stay unset and are skipped.
//
// The block catalogue is loaded on first use: a catalogue that cannot be read throws
// CatalogueError out of the build.
void BuildModelsScene(Scene& scene);

// Where the player stands when no save says otherwise: the builder's default saved position.
inline const Vector3 kPlayerStart(0.0f, 100.0f, 0.0f);

// Whether the on-screen touch controls are to be shown now: outside the world scene always;
// inside it while its touch-controls panel is active and enabled (hidden while loading and while
// paused). The window asks this every frame.
bool TouchControlsShown();
