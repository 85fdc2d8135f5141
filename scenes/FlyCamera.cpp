// FlyCamera.cpp -- turning and moving the camera from the input facade.
#include "scenes/FlyCamera.h"

#include <algorithm>

#include "platform/core/Core.h"
#include "platform/input/Input.h"

void FlyCamera::Start() {
    const Vector3 e = transform().eulerAngles();
    yaw_ = e.y;
    // Euler angles come back in 0..360; a downward look is a small positive pitch.
    pitch_ = e.x > 180.0f ? e.x - 360.0f : e.x;
}

void FlyCamera::Update() {
    yaw_ += Input::GetAxis("Mouse X") * lookSpeed;
    pitch_ = std::clamp(pitch_ - Input::GetAxis("Mouse Y") * lookSpeed, -pitchLimit, pitchLimit);
    transform().SetEulerAngles(Vector3(pitch_, yaw_, 0.0f));

    Vector3 move = transform().forward() * Input::GetAxis("Vertical") + transform().right() * Input::GetAxis("Horizontal");
    if (Input::GetButton("Jump")) move = move + Vector3::up();
    if (Input::GetKey(KeyCode::LeftShift)) move = move - Vector3::up();
    transform().SetPosition(transform().position() + move * (speed * Time::deltaTime));
}
