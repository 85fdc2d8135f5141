// MapCamera.cpp -- panning velocity and the place above the marker.
#include "ui/MapCamera.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"

// Moves the minimap camera in two steps per frame. Update turns the map axes into a velocity for
// the body, and LateUpdate puts the camera back above the marker unless `panning_` says that a pan
// is under way.
void MapCamera::Awake() { cam = GetComponent<Camera>(); }

void MapCamera::Start() { Cam_Open(); }

void MapCamera::Update() {
    if (!cam || !cam->isActiveAndEnabled()) return;
    const Vector3 axes(Input::GetAxis("HorizontalMap"), 0.0f, Input::GetAxis("VerticalMap"));
    // Clamping keeps a diagonal push no faster than a straight one: axes (1, 1) become about
    // (0.71, 0.71), so roughly 21.2 along each axis and 30 in total.
    const Vector3 v = Vector3::ClampMagnitude(axes, 1.0f) * kPanSpeed;
    panning_ = v.sqrMagnitude() > 0.0f;
    if (Rigidbody* body = GetComponent<Rigidbody>()) body->velocity = v;
}

void MapCamera::LateUpdate() {
    if (!panning_) Cam_Open();
}

void MapCamera::Cam_Open() {
    if (!image_player) return;
    transform().SetPosition(image_player->transform().position() + Vector3(0.0f, kHeight, 0.0f));
}
