// MouseLook.h -- turns an object's view from the touch look axes "Mouse X" and "Mouse Y".
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

// Every frame the wished (pitch, yaw) grows by the look deltas times the sensitivity, the pitch
// stays within [minimumY, maximumY], and the local rotation eases toward it. The player carries
// one on its body (yaw) and one on its camera (pitch).
class MouseLook : public Component {
public:
    enum class Axis { X = 0, Y = 1, X_AND_Y = 2 };

    // X: pitch only; Y: yaw only.
    Axis axis = Axis::X_AND_Y;
    // Degrees per unit of look delta.
    float sensitivity = 5.0f;
    // Pitch limits, in degrees.
    float minimumY = -90.0f;
    float maximumY = 90.0f;
    // The wished pitch and yaw, in degrees.
    Vector2 angles;

    // Takes the current local pitch and yaw.
    void Start() override;
    void Update() override;

private:
    // The local pitch in (-180, 180], so that a view tilted up reads as a small negative pitch
    // rather than as 350 degrees, which the limits would turn into 90.
    float LocalPitch() const;
};
