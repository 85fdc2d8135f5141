// FighterBody.cpp -- the stand-in fighter body.
#include "scenes/FighterBody.h"

#include <memory>

#include "platform/core/Core.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

// Turns a species index into one of three shared primitive meshes, scaled to the wanted height and
// hung under the fighter's transform. The material is made anew on each call, so one fighter's
// colour does not touch another's.
void AddFighterBody(GameObject& fighter, int species, Color color, float height) {
    static const std::shared_ptr<Mesh> shapes[3] = {Primitives::Sphere(), Primitives::Capsule(), Primitives::Cube()};
    // The primitives' own heights: sphere 1, capsule 2, cube 1.
    static const float shape_height[3] = {1.0f, 2.0f, 1.0f};
    // The second modulo brings negative indices into 0..2: -1 % 3 is -1, and (-1 + 3) % 3 is 2.
    const int shape = (species % 3 + 3) % 3;
    GameObject* body = fighter.scene().CreateObject("Body", &fighter.transform());
    // A capsule with height 1.2 gets a y scale of 0.6, a cube 1.2.
    const float s = height / shape_height[shape];
    body->transform().SetLocalScale(Vector3(height * 0.8f, s, height * 0.8f));
    body->transform().SetLocalPosition(Vector3(0.0f, height * 0.5f, 0.0f));
    body->AddComponent<MeshFilter>()->mesh = shapes[shape];
    auto material = Material::Create(ShaderKind::Standard);
    material->color = color;
    body->AddComponent<MeshRenderer>()->SetMaterial(material);
}
