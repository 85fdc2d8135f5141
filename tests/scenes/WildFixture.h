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
#include "tests/support/WildWorld.h"
#include "world/Atlas.h"
#include "world/BlockSet.h"
#include "world/Cube.h"
#include "world/Map.h"

// The shared wild world (tests/support/WildWorld.h) with the systems a game run gives it,
// scripted input, the bag's panels and the controller's prompts, in an in-memory store with a
// seeded random source.
class WildFixture : public WildWorld {
public:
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
        BuildWorld(t.scene());

        Scene& scene = t.scene();
        scene.BeginBuild();
        bag->text_balls = scene.CreateObject("BallsText", &bag->transform())->AddComponent<Text>();
        bag->panel_NotEnoughBallsInWorld = Hidden("NotEnoughBallsInWorld");
        bag->panel_NotEnoughBallsInCatch = Hidden("NotEnoughBallsInCatch");
        controls = scene.CreateObject("Cf2")->AddComponent<Canvas>();
        controller->cf2 = controls;
        controller->startCatchImage = Hidden("CatchPrompt");
        controller->animalMobletImage = scene.CreateObject("Portrait")->AddComponent<Image>();
        controller->catched_image = Hidden("Caught")->AddComponent<Image>();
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

    // Declared first, so that the store outlives the scene that writes to it.
    ScopedSettings settings;
    TestEngine t;
    InputSystem* input = nullptr;
    ScriptInputSource* script = nullptr;
    Canvas* controls = nullptr;

private:
    GameObject* Hidden(const char* name) {
        GameObject* g = t.scene().CreateObject(name);
        g->SetActive(false);
        return g;
    }
};
