// DemoScene.cpp -- cubes orbit through a trigger gate that counts them in the settings store.
#include "app/DemoScene.h"

#include <cmath>
#include <memory>

#include "platform/core/Core.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Debug.h"
#include "platform/store/Settings.h"

namespace {

// Circles the origin at `radius`, `degreesPerSecond`, bobbing up and down.
class Orbiter : public Component {
public:
    float radius = 4.0f;
    float degreesPerSecond = 45.0f;
    float phase = 0.0f;

    void Update() override {
        // The angle comes from total time instead of being summed up per frame, so it does not
        // drift with the frame rate. A phase of 120 at 50 degrees per second stands at 220 after 2
        // s.
        float a = (phase + degreesPerSecond * Time::time) * Mathf::Deg2Rad;
        // The height swings between 0.5 and 1.1, three times per circuit.
        transform().SetPosition(Vector3(std::cos(a) * radius, 0.8f + 0.3f * std::sin(a * 3.0f), std::sin(a) * radius));
        transform().Rotate(Vector3(0.0f, 90.0f * Time::deltaTime, 0.0f));
    }
};

// A trigger gate: every cube entering it adds one to the stored counter and makes it flash.
class Gate : public Component {
public:
    std::shared_ptr<Material> material;
    int passes = 0;

    void OnTriggerEnter(Collider&) override {
        ++passes;
        // `passes` starts at 0 with each gate, while the stored number carries on from its last
        // value.
        Settings::SetInt(kDemoPassesKey, Settings::GetInt(kDemoPassesKey) + 1);
        StartCoroutine(Flash());
    }

private:
    Routine Flash() {
        material->color = Color(1.0f, 0.85f, 0.2f);
        co_await WaitForSeconds(0.3);
        // The gate's resting colour, repeated from BuildDemoScene; change both together, or the
        // gate keeps a different colour after its first flash.
        material->color = Color(0.55f, 0.3f, 0.75f);
    }
};

GameObject* MakeShape(Scene& scene, const char* name, std::shared_ptr<Mesh> mesh, Color color, Vector3 position,
                      Vector3 scale) {
    GameObject* g = scene.CreateObject(name);
    g->transform().SetPosition(position);
    g->transform().SetLocalScale(scale);
    g->AddComponent<MeshFilter>()->mesh = std::move(mesh);
    // Each shape gets its own material, so the gate's flash does not recolour the others.
    auto material = Material::Create(ShaderKind::Standard);
    material->color = color;
    g->AddComponent<MeshRenderer>()->SetMaterial(material);
    return g;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    RenderSettings::skyColor = Color(0.45f, 0.68f, 0.95f);

    GameObject* cam = scene.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition(Vector3(0.0f, 6.0f, -10.0f));
    cam->transform().LookAt(Vector3(0.0f, 0.5f, 0.0f));
    cam->AddComponent<Camera>()->farClipPlane = 100.0f;

    MakeShape(scene, "Ground", Primitives::Cube(), Color(0.35f, 0.62f, 0.3f), Vector3(0.0f, -0.1f, 0.0f),
              Vector3(12.0f, 0.2f, 12.0f));

    // Standing at x = 4 puts the gate on the orbit, whose default radius is 4, and its height from
    // 0 to 2 covers the cubes' bobbing.
    GameObject* gate = MakeShape(scene, "Gate", Primitives::Cube(), Color(0.55f, 0.3f, 0.75f),
                                 Vector3(4.0f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 2.0f));
    gate->AddComponent<BoxCollider>()->isTrigger = true;
    auto* g = gate->AddComponent<Gate>();
    // The same material the renderer draws with, so a colour change shows. It has to be set before
    // a cube enters, because Flash uses it without a null check.
    g->material = gate->GetComponent<MeshRenderer>()->material();

    const Color colors[] = {{0.9f, 0.25f, 0.2f}, {0.2f, 0.45f, 0.9f}, {0.95f, 0.75f, 0.2f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* cube = MakeShape(scene, "Cube", Primitives::Cube(), colors[i], Vector3(), Vector3::one() * 0.8f);
        auto* o = cube->AddComponent<Orbiter>();
        // The cubes start at 0, 120 and 240 degrees and turn at 40, 50 and 60 degrees per second,
        // so their spacing changes as they go.
        o->phase = 120.0f * static_cast<float>(i);
        o->degreesPerSecond = 40.0f + 10.0f * static_cast<float>(i);
        cube->AddComponent<SphereCollider>()->radius = 0.5f;
        // Kinematic because Orbiter sets the position itself on each update; forces should not
        // move the cube as well.
        cube->AddComponent<Rigidbody>()->isKinematic = true;
    }
}
