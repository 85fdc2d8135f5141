// MouseLook.cpp -- the look step.
#include "player/MouseLook.h"

#include <cmath>

#include "platform/core/Core.h"
#include "platform/input/Input.h"

namespace {

// Share of the remaining turn made per second of frame time.
constexpr float kEasePerSecond = 25.0f;

}  // namespace

void MouseLook::Start() {
    const Vector3 e = transform().localEulerAngles();
    angles = {LocalPitch(), e.y};
}

void MouseLook::Update() {
    // A delta that is not finite (a device or a script gone wrong) turns nothing; the yaw is kept
    // within [-180, 180], the same rotation, so that no run of deltas wears its precision away.
    const Vector2 delta = Vector2(-Input::GetAxis("Mouse Y"), Input::GetAxis("Mouse X")) * sensitivity;
    if (std::isfinite(delta.x) && std::isfinite(delta.y)) angles += delta;
    if (!std::isfinite(angles.x) || !std::isfinite(angles.y)) angles = {LocalPitch(), transform().localEulerAngles().y};
    angles.y = std::remainder(angles.y, 360.0f);
    angles.x = Mathf::Clamp(angles.x, minimumY, maximumY);
    if (axis == Axis::Y) angles.x = LocalPitch();
    if (axis == Axis::X) angles.y = transform().localEulerAngles().y;
    Transform& t = transform();
    t.SetLocalRotation(
        Quaternion::Slerp(t.localRotation(), Quaternion::Euler(angles.x, angles.y, 0.0f), kEasePerSecond * Time::deltaTime));
}

float MouseLook::LocalPitch() const {
    const float pitch = transform().localEulerAngles().x;
    return pitch > 180.0f ? pitch - 360.0f : pitch;
}
