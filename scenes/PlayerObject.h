// PlayerObject.h -- the player of the world scene: capsule, motors, input, mouse look, builder and camera.
#pragma once

#include "platform/math/Vector3.h"

class Builder;
class Camera;
class GameObject;
class Scene;

// The parts of the player the rest of the scene wires to.
struct PlayerObject {
    // Capsule of the player's character, world units.
    static constexpr float kHeight = 1.8f;
    static constexpr float kRadius = 0.4f;
    // The camera's height above the feet (our choice: a little under the capsule's top).
    static constexpr float kEyeHeight = 1.6f;

    GameObject* body = nullptr;      // tagged "Player"
    GameObject* botCollider = nullptr;   // child tagged "BotCollider"
    Camera* camera = nullptr;        // child tagged "MainCamera"
    Builder* builder = nullptr;

    // Makes the player at `feet` inside a build of `scene` (the components wake when the build
    // ends, after the caller has wired them). The body turns left and right (yaw) and the camera
    // up and down (pitch); the input controller comes before the motors so that a physics step
    // moves with that step's input.
    static PlayerObject Build(Scene& scene, Vector3 feet);
};
