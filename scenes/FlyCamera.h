// FlyCamera.h -- a free-flying camera: look with the mouse axes, move along the view with the move axes.
#pragma once

#include "platform/core/Component.h"

// "Horizontal"/"Vertical" move across and along the view, "Jump" rises, LeftShift sinks;
// "Mouse X"/"Mouse Y" turn. Speeds in cells per second and degrees per axis unit.
class FlyCamera : public Component {
public:
    float speed = 12.0f;
    float lookSpeed = 2.0f;
    // Pitch stays within +-limit degrees so that the view never turns over.
    float pitchLimit = 85.0f;

    // Takes the yaw and pitch the object was placed with.
    void Start() override;
    void Update() override;

private:
    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};
