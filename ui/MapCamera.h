// MapCamera.h -- the minimap camera: follows the player's marker from above, panned by the map axes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Camera;
class GameObject;
class Rigidbody;

// On the minimap camera's object, which also holds a Rigidbody without gravity (its "body").
class MapCamera : public Component {
public:
    // Panning speed, world units per second at full axis.
    static constexpr float kPanSpeed = 30.0f;
    // Height of the camera above the marker.
    static constexpr float kHeight = 40.0f;

    Ref<GameObject> image_player;
    Ref<Camera> cam;

    void Awake() override;
    void Start() override;
    // "HorizontalMap"/"VerticalMap" as (x, 0, z), clamped to length 1, times 30 is the body's velocity.
    void Update() override;
    // Our choice: while the map axes rest, the camera keeps above the marker, so the minimap
    // follows the player and a pan springs back when let go.
    void LateUpdate() override;

    void Cam_Open();

private:
    bool panning_ = false;
};
