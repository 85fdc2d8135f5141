// WildLife.cpp -- wiring the spawner, the player controller, the free throw, the catch screen and pickups.
#include "scenes/WildLife.h"

#include <string>

#include "creatures/Balls.h"
#include "creatures/PlayerAI.h"
#include "creatures/SnareBallGo.h"
#include "creatures/SpawnController.h"
#include "creatures/SpawnSpot.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PlayerObject.h"
#include "scenes/SwipeTrail.h"
#include "scenes/WildTemplates.h"
#include "scenes/WorldHud.h"
#include "world/Map.h"
#include "worldgen/WorldGenerator.h"
#include "ui/WidgetBuild.h"

namespace {

constexpr int kCatchOrder = 5;   // over the HUD, under the loading screen

using WidgetBuild::MakeWidget;

Text* Label(GameObject& parent, const std::string& text, int size) {
    return WidgetBuild::MakeText(parent, text, size, Color::white());
}

PrefabRef ThrownBall() {
    return std::make_shared<const Prefab>(Prefab{"Snareball", [](GameObject& g) {
        WildTemplates::BallLook(g, 0.25f, WildTemplates::kBallColor);
        auto* body = g.AddComponent<Rigidbody>();
        body->AddRelativeForce(Vector3(0, 2.0f, 9.0f), ForceMode::VelocityChange);
        Component::Destroy(&g, 5.0f);
    }});
}

PrefabRef Pickup() {
    return std::make_shared<const Prefab>(Prefab{"BallsPickup", [](GameObject& g) {
        WildTemplates::BallLook(g, 0.5f, Color(1.0f, 0.3f, 0.2f));
        auto* trigger = g.AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        trigger->radius = 1.2f;
        g.AddComponent<Balls>();
    }});
}

// The catching screen: the stop control and the swipe trail (the bag has its panels).
GameObject* CatchScreen(Scene& scene, Bag& bag, PlayerAI& controller) {
    GameObject* g = scene.CreateObject("CatchCanvas");
    auto* canvas = g->AddComponent<Canvas>();
    canvas->sortingOrder = kCatchOrder;
    // Pixels as canvas units, so the trail's dots sit exactly under the finger.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->SetEnabled(false);
    // Top right: the bag's counters hold the top left.
    GameObject* stop = MakeWidget(*g, "Stop", Vector2(1, 1), Vector2(-110, -60), Vector2(180, 70));
    stop->AddComponent<Image>()->color = Color(0.6f, 0.15f, 0.12f, 0.9f);
    Label(*stop, "Stop", 32);
    const Ref<PlayerAI> c = &controller;
    stop->AddComponent<Button>()->onClick.AddListener([c] {
        if (c) c->StopCatching();
    });
    SwipeTrail::Build(*g);
    bag.Catch_can = canvas;
    return g;
}

// The "catch" prompt with the creature's portrait, and the "caught" notice (a click hides it).
void Prompts(GameObject& hud, PlayerAI& controller) {
    // At the right, beside the middle of the screen, where the creature's floating panel seldom is.
    GameObject* prompt = MakeWidget(hud, "CatchPrompt", Vector2(1, 0.5f), Vector2(-40, -100), Vector2(420, 120));
    prompt->AddComponent<Image>()->color = Color(0.1f, 0.3f, 0.5f, 0.85f);
    GameObject* portrait = MakeWidget(*prompt, "Portrait", Vector2(0, 0.5f), Vector2(60, 0), Vector2(96, 96));
    controller.animalMobletImage = portrait->AddComponent<Image>();
    GameObject* words = MakeWidget(*prompt, "Words", Vector2(0.5f, 0.5f), Vector2(50, 0), Vector2(300, 100));
    Label(*words, "Catch", 44);
    prompt->SetActive(false);
    controller.startCatchImage = prompt;

    GameObject* caught = MakeWidget(hud, "Caught", Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(360, 360));
    controller.catched_image = caught->AddComponent<Image>();
    GameObject* words2 = MakeWidget(*caught, "Words", Vector2(0.5f, 0), Vector2(0, -40), Vector2(360, 60));
    Label(*words2, "Caught!", 44);
    const Ref<GameObject> hide = caught;
    caught->AddComponent<Button>()->onClick.AddListener([hide] {
        if (hide) hide->SetActive(false);
    });
    caught->SetActive(false);
}

// Lays the pickups on land near the player; one that finds no land is not laid.
void LayPickups(const Ref<Transform>& player, const Ref<Map>& map) {
    if (!player || !map) return;
    static const PrefabRef pickup = Pickup();
    for (int i = 0; i < WildLife::kPickups; ++i)
        if (const auto spot = SpawnSpot::Find(*map, player->position(), 1.0f))
            Component::Instantiate(*pickup, *spot, Quaternion::identity());
}

}  // namespace

WildLife WildLife::Build(Scene& scene, const PlayerObject& player, const WorldHud& hud, WorldGenerator& generator, Bag& bag) {
    WildLife w;
    w.bag = &bag;

    // The hand that picks up balls: in front of the player at waist height.
    GameObject* hand = scene.CreateObject("Hand", &player.body->transform());
    hand->tag = "Hand";
    hand->transform().SetLocalPosition(Vector3(0.0f, 0.9f, 0.3f));
    hand->AddComponent<SphereCollider>()->radius = 0.3f;

    GameObject* eye = &player.camera->gameObject();
    GameObject* point = scene.CreateObject("ThrowPoint", &eye->transform());
    point->transform().SetLocalPosition(Vector3(0.25f, -0.2f, 0.6f));
    auto* snare = player.body->AddComponent<SnareBallGo>();
    snare->snareball = ThrownBall();
    snare->point_go = &point->transform();
    snare->bags = &w.bag->gameObject();

    w.controller = player.body->AddComponent<PlayerAI>();
    w.controller->cam_now = &eye->transform();
    w.controller->cf2 = hud.controls;
    w.controller->camera_Catch = WildTemplates::CatchCamera();
    w.controller->bag = w.bag;
    Prompts(*hud.canvas, *w.controller);
    w.catchCanvas = CatchScreen(scene, *w.bag, *w.controller);

    GameObject* spawner_object = scene.CreateObject("SpawnController");
    w.spawner = spawner_object->AddComponent<SpawnController>();
    w.spawner->player = &player.body->transform();
    w.spawner->map = generator.gameObject().GetComponent<Map>();
    w.spawner->bag = w.bag;
    w.spawner->moblets = WildTemplates::All();

    const Ref<SpawnController> sc = w.spawner;
    const Ref<Transform> body = &player.body->transform();
    generator.sc.Spawn_BotPlayers = [sc, body] {
        if (!sc) return;
        sc->Spawn_BotPlayers();
        LayPickups(body, sc->map);
    };
    generator.sc.SpawnWildMoblets = [sc] {
        if (sc) sc->SpawnWildMoblets();
    };
    return w;
}
