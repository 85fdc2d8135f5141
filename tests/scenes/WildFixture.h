// WildFixture.h -- flat land, a player with its controller and camera, a bag and the wild spawner.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "creatures/AnimalAI.h"
#include "creatures/BallCatching.h"
#include "creatures/CatchingCam.h"
#include "creatures/MobletNames.h"
#include "creatures/PlayerAI.h"
#include "creatures/SOAllMoblets.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "motion/CharacterMotor.h"
#include "economy/Bag.h"
#include "economy/EnergyScript.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Core.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptInputSource.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/VisibilitySystem.h"
#include "platform/services/AdvertsSystem.h"
#include "platform/services/Random.h"
#include "platform/services/Screen.h"
#include "platform/store/ScopedSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/WildTemplates.h"
#include "tests/support/TestEngine.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/Cube.h"
#include "world/Map.h"

// Stone land one cell thick with its top at 51.5 over the whole spawn box around the origin, so
// every spawn finds a spot. The player stands at (0, 52, 0) looking down +z; a wild creature put
// at (0, 52, z) for z in a few units is in view and within meeting range.
class WildFixture {
public:
    static constexpr float kGround = 52.0f;

    explicit WildFixture(uint64_t seed = 1) {
        PlayerAI::ResetShared();
        Serial::inv_count = 0;
        Random::InitState(seed);
        Screen::ResetToHeadless();
        Engine& e = t.engine();
        input = e.AddSystem(std::make_unique<InputSystem>());
        script = input->AddSource(std::make_unique<ScriptInputSource>());
        e.AddSystem(std::make_unique<PhysicsSystem>());
        e.AddSystem(std::make_unique<AnimationSystem>());
        e.AddSystem(std::make_unique<VisibilitySystem>());
        LocalAdvertSettings ads;
        ads.presentation = AdPresentation::Instant;
        e.AddSystem(std::make_unique<AdvertsSystem>(ads));

        Scene& scene = t.scene();
        stone.name = "Stone";
        stone.atlas = &atlas;
        scene.BeginBuild();
        auto* set = scene.CreateObject("blocks")->AddComponent<BlockSet>();
        set->atlases = {&atlas};
        set->blockSet = {&stone};
        scene.EndBuild();
        map = scene.CreateObject("map")->AddComponent<Map>();
        for (int x = -70; x <= 90; ++x)
            for (int z = -90; z <= 90; ++z) map->SetBlock(&stone, x, 51, z);

        scene.BeginBuild();
        player = scene.CreateObject("Player");
        player->tag = "Player";
        player->transform().SetPosition(Vector3(0, kGround, 0));
        auto* capsule = player->AddComponent<CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 1.8f;
        capsule->center = Vector3(0, 0.9f, 0);
        player->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* eye = scene.CreateObject("Main Camera", &player->transform());
        eye->tag = "MainCamera";
        eye->transform().SetLocalPosition(Vector3(0, 1.6f, 0));
        camera = eye->AddComponent<Camera>();

        GameObject* hud = scene.CreateObject("Hud");
        GameObject* bag_object = scene.CreateObject("Bag", &hud->transform());
        bag = bag_object->AddComponent<Bag>();
        bag->es = bag_object->AddComponent<EnergyScript>();
        bag->advertsKey = std::string(48, 'a');   // a well-formed key for the local provider
        bag->text_balls = scene.CreateObject("BallsText", &bag_object->transform())->AddComponent<Text>();
        bag->panel_NotEnoughBallsInWorld = Hidden("NotEnoughBallsInWorld");
        bag->panel_NotEnoughBallsInCatch = Hidden("NotEnoughBallsInCatch");
        bag->Catch_can = scene.CreateObject("CatchCanvas")->AddComponent<Canvas>();
        bag->Catch_can->SetEnabled(false);

        controls = scene.CreateObject("Cf2")->AddComponent<Canvas>();
        controller = player->AddComponent<PlayerAI>();
        controller->cam_now = &eye->transform();
        controller->cf2 = controls;
        controller->camera_Catch = WildTemplates::CatchCamera();
        controller->bag = bag;
        controller->startCatchImage = Hidden("CatchPrompt");
        controller->animalMobletImage = scene.CreateObject("Portrait")->AddComponent<Image>();
        controller->catched_image = Hidden("Caught")->AddComponent<Image>();

        spawner = scene.CreateObject("SpawnController")->AddComponent<SpawnController>();
        spawner->player = &player->transform();
        spawner->map = map;
        spawner->bag = bag;
        spawner->moblets = WildTemplates::All();
        scene.EndBuild();
        Step();   // the bag's start
    }
    ~WildFixture() {
        PlayerAI::ResetShared();
        Serial::inv_count = 0;
        Screen::ResetToHeadless();
    }

    void Step(int frames = 1) { t.Step(frames); }
    void StepSeconds(double s) { t.StepSeconds(s); }

    // A wild creature of `species` made as the spawner makes one, at `at`.
    AnimalAI* Put(const std::string& species, Vector3 at, bool evolved = false) {
        const int k = MobletNames::IndexOf(species);
        GameObject* g = Component::Instantiate(*WildTemplates::Make(k, evolved), at, Quaternion::identity());
        auto* a = g->GetComponent<AnimalAI>();
        a->bag = bag;
        a->sc = spawner;
        a->evolve = evolved;
        a->player = &player->transform();
        ++spawner->all_count_in_world_wild;
        return a;
    }
    std::vector<AnimalAI*> Wild() { return t.scene().FindObjectsOfType<AnimalAI>(); }
    BallCatching* BallOf(AnimalAI* a) { return a->cam_lose->gameObject().GetComponentInChildren<BallCatching>(true); }
    CatchingCam* RigOf(AnimalAI* a) { return a->cam_lose->gameObject().GetComponent<CatchingCam>(); }
    // Presses the action button in the next frame.
    void Action() {
        script->Key(Time::unscaledTime + 0.005f, KeyCode::Slash);
        Step();
    }
    // A swipe of finger 0 in pixels, down in one frame and up `frames` later.
    void Swipe(Vector2 from, Vector2 to, int frames = 10) {
        const float now = Time::unscaledTime + 0.005f;
        script->Finger(now, 0, ScriptedInputAction::TouchBegan, from);
        script->Finger(now + 0.01f * static_cast<float>(frames), 0, ScriptedInputAction::TouchEnded, to);
        Step(frames + 1);
    }
    // Steps until `done` holds; false when it did not within `frames`.
    template <class F> bool StepUntil(F done, int frames = 1000) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    ScopedSettings settings;
    TestEngine t;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
    Atlas atlas;
    Cube stone;
    Map* map = nullptr;
    GameObject* player = nullptr;
    Camera* camera = nullptr;
    Bag* bag = nullptr;
    Canvas* controls = nullptr;
    PlayerAI* controller = nullptr;
    SpawnController* spawner = nullptr;

private:
    GameObject* Hidden(const char* name) {
        GameObject* g = t.scene().CreateObject(name);
        g->SetActive(false);
        return g;
    }
};
