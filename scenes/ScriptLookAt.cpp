// ScriptLookAt.cpp -- aiming the player's two MouseLooks at a named object.
#include "scenes/ScriptLookAt.h"

#include <cmath>

#include "platform/core/Core.h"
#include "platform/render/Renderer.h"
#include "player/MouseLook.h"

void LookAtNamed(const std::string& name) {
    if (!Scene::HasCurrent()) return;
    Scene& scene = Scene::Current();
    GameObject* target = scene.Find(name);
    GameObject* player = scene.FindWithTag("Player");
    GameObject* eye = scene.FindWithTag("MainCamera");
    if (!target || !player || !eye) return;
    MouseLook* yaw = player->GetComponent<MouseLook>();
    MouseLook* pitch = eye->GetComponent<MouseLook>();
    if (!yaw || !pitch) return;
    // The middle of what is drawn, else the object's position.
    Vector3 aim = target->transform().position();
    if (Renderer* r = target->GetComponentInChildren<Renderer>()) aim = r->bounds().center;
    const Vector3 d = aim - eye->transform().position();
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat < 1e-5f && std::fabs(d.y) < 1e-5f) return;
    constexpr float kDegrees = 180.0f / 3.14159265f;
    // Left-handed, y up: yaw 0 looks along +z and grows toward +x; a positive pitch looks down.
    yaw->angles.y = std::atan2(d.x, d.z) * kDegrees;
    pitch->angles.x = -std::atan2(d.y, flat) * kDegrees;
}
