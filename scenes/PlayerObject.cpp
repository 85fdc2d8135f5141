// PlayerObject.cpp -- the player's components, its trigger volumes, the aim marker and the camera.
#include "scenes/PlayerObject.h"

#include <memory>

#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scenes/ViewFog.h"
#include "player/Builder.h"
#include "player/PlayerSounds.h"
#include "motion/CharacterCollider.h"
#include "player/CharacterInputController.h"
#include "motion/CharacterMotor.h"
#include "motion/CharacterMotorSwimming.h"
#include "player/MouseLook.h"

namespace {

// The aim marker: a pale see-through cube a little larger than a cell, so that it shows over
// the aimed block's faces without fighting them for depth.
PrefabRef CursorTemplate() {
    return std::make_shared<const Prefab>(Prefab{"Cursor", [](GameObject& g) {
        g.transform().SetLocalScale(Vector3::one() * 1.04f);
        g.AddComponent<MeshFilter>()->mesh = Primitives::Cube();
        auto material = Material::Create(ShaderKind::Unlit, BlendMode::Transparent);
        material->color = Color(1.0f, 1.0f, 1.0f, 0.28f);
        g.AddComponent<MeshRenderer>()->SetMaterial(material);
    }});
}

// A capsule volume of the character's size standing on the object's feet.
CapsuleCollider* AddCapsule(GameObject& g, bool trigger) {
    auto* c = g.AddComponent<CapsuleCollider>();
    c->radius = PlayerObject::kRadius;
    c->height = PlayerObject::kHeight;
    c->center = Vector3(0.0f, PlayerObject::kHeight * 0.5f, 0.0f);
    c->isTrigger = trigger;
    return c;
}

}  // namespace

PlayerObject PlayerObject::Build(Scene& scene, Vector3 feet) {
    PlayerObject p;
    p.body = scene.CreateObject("Player");
    p.body->tag = "Player";
    p.body->transform().SetPosition(feet);

    auto* collider = p.body->AddComponent<CharacterCollider>();
    collider->height = kHeight;
    collider->radius = kRadius;
    collider->IsPlayer = true;
    p.body->AddComponent<CharacterInputController>();
    p.body->AddComponent<CharacterMotor>();
    p.body->AddComponent<CharacterMotorSwimming>();
    p.body->AddComponent<PlayerSounds>();
    p.body->AddComponent<MouseLook>()->axis = MouseLook::Axis::Y;
    // The volume wild creatures' triggers meet; the body moves by its motors, never by physics.
    AddCapsule(*p.body, false);
    p.body->AddComponent<Rigidbody>()->isKinematic = true;
    p.builder = p.body->AddComponent<Builder>();
    p.builder->cursorTemplate = CursorTemplate();

    // Trainer bots react to this volume only.
    p.botCollider = scene.CreateObject("BotCollider", &p.body->transform());
    p.botCollider->tag = "BotCollider";
    AddCapsule(*p.botCollider, true);

    GameObject* eye = scene.CreateObject("Main Camera", &p.body->transform());
    eye->tag = "MainCamera";
    eye->transform().SetLocalPosition(Vector3(0.0f, kEyeHeight, 0.0f));
    p.camera = eye->AddComponent<Camera>();
    p.camera->nearClipPlane = 0.1f;
    eye->AddComponent<MouseLook>()->axis = MouseLook::Axis::X;
    eye->AddComponent<ViewFog>();
    return p;
}
