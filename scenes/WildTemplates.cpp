// WildTemplates.cpp -- building the wild creatures' templates and the catch camera.
#include "scenes/WildTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include "creatures/AnimalAI.h"
#include "creatures/BallCatching.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletNames.h"
#include "creatures/SOAllMoblets.h"
#include "motion/CharacterCollider.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CameraTakeover.h"
#include "scenes/CreatureBody.h"
#include "scenes/WorldPanel.h"

namespace {

// Describes each wild creature as a Prefab whose builder function assembles it on the game object
// it is given. All calls Make for every species in both forms. Make's builder adds the colliders,
// motor, body and animator first, then the AnimalAI, which receives the portrait, the info panel,
// the catch rig and two spark prefabs. The clip controller and the portraits are built once and
// shared, while each creature gets its own panel, rig and balls.
constexpr float kWalkSpeed = 1.5f;   // units per second: a stroll the player easily catches up with

// Idle breathes (the body swells a little), walk bobs; "Okolo" (standing still) picks idle.
std::shared_ptr<const AnimatorController> BodyClips() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto c = std::make_shared<AnimatorController>();
        // The flag starts true, in step with the Idle default state, so a new creature does not
        // begin by switching clips.
        c->parameters = {AnimatorParameter("Okolo", AnimatorParameterType::Bool, 0.0f, 0, true)};
        // In both curves the first and last keys are equal, so the loops join without a jump. They
        // address their target by the name "Body", so that text has to match the body child's
        // name.
        AnimationCurve3 breathe{"Body", AnimatedProperty::LocalScale,
                                {{0.0f, Vector3::one()}, {0.8f, Vector3(1.0f, 1.04f, 1.0f)}, {1.6f, Vector3::one()}}};
        AnimationCurve3 bob{"Body", AnimatedProperty::LocalPosition,
                            {{0.0f, Vector3::zero()}, {0.2f, Vector3(0, 0.08f, 0)}, {0.4f, Vector3::zero()}}};
        c->states = {AnimatorState("Idle", AnimationClip("Idle", 1.6f, true, {}, {breathe})),
                     AnimatorState("Walk", AnimationClip("Walk", 0.4f, true, {}, {bob}))};
        // Both transitions test the same flag in opposite ways, so exactly one condition holds at
        // any moment.
        c->transitions = {
            AnimatorTransition("", "Idle", {AnimatorCondition(AnimatorConditionMode::If, "Okolo")}, false),
            AnimatorTransition("", "Walk", {AnimatorCondition(AnimatorConditionMode::IfNot, "Okolo")}, false)};
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

// One puff of sparks, gone after a second (our stand-in for a particle effect: a bright ball).
PrefabRef Sparkles(const char* name, Color color, float size) {
    // Colour and size are captured by value because the builder outlives this call.
    return std::make_shared<const Prefab>(Prefab{name, [color, size](GameObject& g) {
        g.transform().SetLocalScale(Vector3::one() * size);
        g.AddComponent<MeshFilter>()->mesh = Primitives::Sphere(8, 6);
        auto material = Material::Create(ShaderKind::Unlit, BlendMode::Additive);
        material->color = color;
        g.AddComponent<MeshRenderer>()->SetMaterial(material);
        Component::Destroy(&g, 1.0f);
    }});
}

GameObject* Child(GameObject& parent, const char* name) { return parent.scene().CreateObject(name, &parent.transform()); }

// The panel's layout is read by AnimalAI: child 0 / child 0 is the portrait image, whose child 0
// is the chance text and child 1 the class icon; both stand to the right of the portrait.
GameObject* InfoPanel(GameObject& creature, float height) {
    // At 0.005 world units per canvas unit the 440 x 200 panel is 2.2 by 1 in the world. Adding
    // the body height lifts it higher over taller creatures.
    const WorldPanel panel = WorldPanel::Make(creature, "Info", Vector3(0, height + 0.75f, 0), Vector2(440, 200),
                                              WorldPanel::kWildBackdrop);
    const Vector2 left_middle(0, 0.5f), right_middle(1, 0.5f), top_left(0, 1), top_right(1, 1);
    GameObject* portrait =
        WorldPanel::Widget(*panel.frame, "Portrait", left_middle, left_middle, Vector2(16, 0), Vector2(150, 150));
    portrait->AddComponent<Image>()->raycastTarget = false;
    // Has to be created before Class, as the creation order gives the child indices. From the
    // frame's left edge the portrait spans 16 to 166, so this text starts at 166 + 16 = 182 and
    // ends at 422, inside the 440.
    GameObject* chance = WorldPanel::Widget(*portrait, "Chance", right_middle, left_middle, Vector2(16, -30), Vector2(240, 90));
    WorldPanel::Label(*chance, "", 30, Color::white());
    // Level with the portrait's top: it covers 75 down to 19 above the portrait's middle, and the
    // chance text 15 down to -75, so the two do not overlap.
    WorldPanel::Widget(*portrait, "Class", top_right, top_left, Vector2(16, 0), Vector2(56, 56))
        ->AddComponent<Image>()
        ->raycastTarget = false;
    panel.canvas->SetActive(false);
    return panel.canvas;
}

// The camera point and its rig: the held ball, and the thrown ball with its body and trigger.
Transform* CatchRig(GameObject& creature, float height) {
    GameObject* rig = Child(creature, "CamLose");
    // For a height of 1 the point stands 0.9 + 0.3 = 1.2 up and 3 units ahead. The half turn faces
    // it back at the creature, and the 10 degree pitch lowers the view by about 0.53 over that
    // distance, onto the body.
    rig->transform().SetLocalPosition(Vector3(0, height * 0.9f + 0.3f, WildTemplates::kRigDistance));
    rig->transform().SetLocalRotation(Quaternion::Euler(10.0f, 180.0f, 0.0f));
    auto* screen = rig->AddComponent<CatchingCam>();
    // The component starts disabled and both balls start inactive, so a roaming creature carries
    // an idle rig.
    screen->SetEnabled(false);

    GameObject* held = Child(*rig, "BallHeld");
    held->transform().SetLocalPosition(Vector3(0.0f, -0.2789996f, 0.7940001f));
    WildTemplates::BallLook(*held, 0.25f, WildTemplates::kBallColor);
    held->SetActive(false);

    GameObject* ball = Child(*rig, "Ball");
    ball->tag = "TikkitBall";
    WildTemplates::BallLook(*ball, 0.25f, WildTemplates::kBallColor);
    auto* trigger = ball->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    // 0.35 / 0.25 gives 1.4, which the ball's scale brings back to 0.35 in the world. The divisor
    // must follow the scale passed to BallLook above, or the trigger changes size.
    trigger->radius = WildTemplates::kBallRadius / 0.25f;   // local units of the scaled ball
    auto* body = ball->AddComponent<Rigidbody>();
    body->mass = WildTemplates::kBallMass;
    ball->AddComponent<BallCatching>()->ct = CatchingType::in_world;
    ball->SetActive(false);

    screen->ball_rg = ball;
    screen->ball_off_on = held;
    return &rig->transform();
}

}  // namespace

// Returns null when the species has no name; otherwise nothing is assembled until the builder
// runs. The builder holds its own copy of the name, so it does not depend on the reference taken
// here.
PrefabRef WildTemplates::Make(int species, bool evolved) {
    const std::string& name = MobletNames::NameAt(species);
    if (name.empty()) return nullptr;
    const std::string label = std::string(evolved ? "Wild Evolved " : "Wild ") + name;
    return std::make_shared<const Prefab>(Prefab{label, [species, evolved, name](GameObject& g) {
        const float height = CreatureBody::Height(species, evolved);
        const float scale = evolved ? CreatureBody::kEvolvedScale : 1.0f;
        auto* collider = g.AddComponent<CharacterCollider>();
        collider->radius = 0.35f * scale;
        // A capsule cannot be shorter than its two round ends, so a low body still gets a little
        // more than twice the radius: at least 0.75 for a plain form.
        collider->height = std::max(height, 2.0f * collider->radius + 0.05f);
        auto* motor = g.AddComponent<CharacterMotor>();
        motor->moveSpeed = kWalkSpeed;
        auto* meet = g.AddComponent<SphereCollider>();
        meet->isTrigger = true;
        meet->radius = kMeetRadius;
        // Half the height up, because the creature's origin is at its feet.
        meet->center = Vector3(0, height * 0.5f, 0);

        GameObject* body = CreatureBody::Build(g, species, evolved);
        // What balls strike: the body's own volume, not the meeting sphere.
        auto* hit = body->AddComponent<CapsuleCollider>();
        hit->radius = 0.4f * scale;
        hit->height = height;
        hit->center = Vector3(0, height * 0.5f, 0);
        g.AddComponent<Animator>()->controller = BodyClips();

        // Comes after the body is built, since the AI is given that body's renderer.
        auto* ai = g.AddComponent<AnimalAI>();
        ai->nameMoblet = name;
        ai->portrait = Portrait(species, evolved);
        ai->cr_ = body->GetComponent<MeshRenderer>();
        ai->info = InfoPanel(g, height);
        ai->cam_lose = CatchRig(g, height);
        // These are prefabs, not objects: no sparks exist in the scene until one is instantiated.
        ai->sparcles = Sparkles("Sparcles", Color(1.0f, 0.9f, 0.4f), 0.5f);
        ai->sparcles_scale = Sparkles("SparclesScale", Color(0.6f, 0.9f, 1.0f), 1.2f);
    }});
}

std::shared_ptr<SOAllMoblets> WildTemplates::All() {
    auto all = std::make_shared<SOAllMoblets>();
    // Index k means the same species in both arrays, so a plain creature and its evolved form are
    // found under one number.
    for (int k = 0; k < MobletNames::kCount; ++k) {
        all->_moblets_in_world_WILD[k] = Make(k, false);
        all->_moblets_in_world_WILD_evolve[k] = Make(k, true);
    }
    return all;
}

// Draws each portrait on first request and keeps it for later calls. Returns null for a species
// out of range, before the number is used as an index.
std::shared_ptr<Sprite> WildTemplates::Portrait(int species, bool evolved) {
    static std::array<std::shared_ptr<Sprite>, 2 * MobletNames::kCount> made;
    if (species < 0 || species >= MobletNames::kCount) return nullptr;
    // Two slots per species: species 3 uses 6 when plain and 7 when evolved. Being a reference,
    // the assignment at the end fills the slot itself.
    std::shared_ptr<Sprite>& sprite = made[species * 2 + (evolved ? 1 : 0)];
    if (sprite) return sprite;
    constexpr int kSize = 16;
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    const Color main = CreatureBody::MainColour(species);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool edge = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
            Color c = edge ? main * 0.6f : main;
            // Rows 13 to 15, painted over the darker edge. The eyes reach only row 10, so the band
            // never covers them.
            if (evolved && y >= kSize - 3) c = Color(1.0f, 0.8f, 0.15f);
            // Two eyes in the upper middle, dark pupils inside.
            for (int eye_x : {5, 10})
                if (std::abs(x - eye_x) <= 1 && y >= 8 && y <= 10) c = (x == eye_x && y == 9) ? Color::black() : Color::white();
            // Sets full opacity whatever the colour arithmetic above did to alpha.
            c.a = 1.0f;
            texture->SetPixel(x, y, c);
        }
    // Keeps the 16 pixel squares sharp when the panel enlarges them to 150 units.
    texture->filterMode = FilterMode::Point;
    texture->Apply();
    sprite = Sprite::Create(texture);
    return sprite;
}

void WildTemplates::BallLook(GameObject& g, float scale, Color color) {
    g.transform().SetLocalScale(Vector3::one() * scale);
    g.AddComponent<MeshFilter>()->mesh = Primitives::Sphere(12, 8);
    auto material = Material::Create(ShaderKind::Standard);
    material->color = color;
    g.AddComponent<MeshRenderer>()->SetMaterial(material);
}

// The held ball sits about 0.79 ahead of the rig and is 0.125 in radius, so seen from there it
// stays well beyond the 0.1 near plane.
PrefabRef WildTemplates::CatchCamera() {
    return std::make_shared<const Prefab>(Prefab{"CatchCamera", [](GameObject& g) {
        g.tag = "MainCamera";
        auto* camera = g.AddComponent<Camera>();
        camera->nearClipPlane = 0.1f;
        camera->depth = 1.0f;
        g.AddComponent<CameraTakeover>();
    }});
}
