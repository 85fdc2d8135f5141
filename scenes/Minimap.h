// Minimap.h -- the world scene's minimap: a top-down camera in a corner, the player's marker and body.
#pragma once

#include "platform/core/Component.h"

class Camera;
class GameObject;
class MapCamera;
class Scene;

struct Minimap {
    // The layer of what only the minimap shows (the marker, the player's body): the player camera
    // leaves it out, so neither blocks the first-person view nor counts as seen on screen.
    static constexpr int kLayer = 8;
    // World units from the camera's centre to its top and bottom edges.
    static constexpr float kViewHalfSize = 28.0f;
    // Height of the marker above the player's feet: over the head, under the camera.
    static constexpr float kMarkerHeight = 3.0f;

    GameObject* camera = nullptr;
    MapCamera* map = nullptr;
    GameObject* marker = nullptr;
    GameObject* body = nullptr;

    // Inside a build of `scene`: the marker and the body under `player`, the camera object on its
    // own. `playerCamera` stops drawing the minimap's layer.
    static Minimap Build(Scene& scene, GameObject& player, Camera& playerCamera);
};

// On the minimap camera: keeps its viewport a square in the top-right corner of any screen.
class MinimapViewport : public Component {
public:
    // Side as a fraction of the screen's shorter edge, and the margin in pixels.
    float side = 0.3f;
    float margin = 16.0f;

    void LateUpdate() override;
};
