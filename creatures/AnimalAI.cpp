// AnimalAI.cpp -- the wild creature's states, its routines and the caught sequence.
#include "creatures/AnimalAI.h"

#include "audio/GameSound.h"
#include "creatures/MobletNames.h"
#include "creatures/BallCatching.h"
#include "creatures/CatchOdds.h"
#include "creatures/CatchingCam.h"
#include "creatures/PlayerAI.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "motion/MapRayIntersection.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Map.h"

namespace {
// Drives a wild creature by the state in lT: exploring walks it along a random heading,
// lookAtPlayer makes it stand and turn to the player, catching holds it still. The trigger
// callbacks switch between the first two, StartCatching enters the third, and Update acts on the
// current state. Coroutines run beside Update for the heading, the despawn checks, the
// view-clearing turn and the final shrink. The ways of removing the creature here end in
// DestroyMoblet, so the spawner is told once.
constexpr float kClearingStep = 0.01f;    // seconds between view-clearing tries
constexpr float kShrinkStep = 0.01f;      // seconds between shrink steps
constexpr float kShrinkRate = 0.5f * 0.8f;   // scale per second
// Scale at which the shrink ends, tested on x alone. From 1.0 that is 0.8 to lose, at 0.4 a
// second.
constexpr float kShrunk = 0.2f;
// The shrink takes 2 s at full speed; this bounds it should the clock crawl.
constexpr int kMaxShrinkSteps = 1000;

// A null parent gives null, so lookups can be chained and tested once at the end. Only the upper
// bound is checked: index must not be negative.
Transform* Child(Transform* t, int index) {
    if (!t || index >= static_cast<int>(t->children().size())) return nullptr;
    return t->children()[index];
}
}  // namespace

void AnimalAI::Awake() {
    motor = GetComponent<CharacterMotor>();
    anim = GetComponentInChildren<Animator>(true);
}

void AnimalAI::Start() {
    SetupInfoPanel();
    StartCoroutine(WanderHeading());
    lT = lifeTime::exploring;
    StartCoroutine(Despawn());
}

void AnimalAI::SetupInfoPanel() {
    if (!info) return;
    Transform* image_t = Child(Child(&info->transform(), 0), 0);
    if (!image_t) return;
    if (auto* image = image_t->gameObject().GetComponent<Image>()) image->sprite = portrait;
    if (Transform* text_t = Child(image_t, 0))
        if (auto* text = text_t->gameObject().GetComponent<Text>()) text->text = CatchOdds::PanelText(evolve);
    // The class icon also needs bag, which the spawner sets; without it the template's own sprite
    // stays.
    if (Transform* class_t = Child(image_t, 1))
        if (auto* icon = class_t->gameObject().GetComponent<Image>(); icon && bag)
            icon->sprite = bag->get_ClassSpriteAtName(nameMoblet);
}

void AnimalAI::Update() {
    if (Time::frameCount % 60 == 0 && transform().position().y <= kFallenHeight) {
        DestroyMoblet();
        // The creature is on its way out, so no state may move it any more this frame.
        return;
    }
    switch (lT) {
        case lifeTime::catching:
            SetInfo(false);
            if (motor) motor->apply_jumping_inMotor = false;
            Move(Vector3::zero());
            break;
        case lifeTime::exploring: {
            SetInfo(false);
            if (motor) motor->apply_jumping_inMotor = true;
            const Vector3 e = transform().eulerAngles();
            // Each frame halves the yaw still to go: 90 degrees off becomes about 45, then about
            // 22. Current pitch and roll are fed back into the target, so only the yaw is steered.
            transform().SetRotation(Quaternion::Lerp(transform().rotation(), Quaternion::Euler(e.x, randomAngle, e.z), 0.5f));
            Move(transform().forward());
            break;
        }
        case lifeTime::lookAtPlayer: {
            SetInfo(true);
            Move(Vector3::zero());
            if (motor) motor->apply_jumping_inMotor = false;
            if (!player) break;
            const Vector3 target = player->localPosition();
            if (info) {
                // The panel faces the player at its own height.
                Transform& panel = info->transform();
                const Vector3 look(target.x, panel.position().y, target.z);
                // With the player exactly at the panel there is no direction to look in, so the
                // panel keeps its rotation.
                if ((look - panel.position()).sqrMagnitude() > 1e-10f) panel.LookAt(look);
            }
            const Quaternion facing = Quaternion::LookRotation(target - transform().position());
            transform().SetRotation(Quaternion::Lerp(transform().rotation(), facing, 0.5f));
            // The facing tilts when the player stands higher or lower; keeping the yaw alone
            // leaves the creature upright.
            transform().SetEulerAngles(Vector3(0.0f, transform().eulerAngles().y, 0.0f));
            break;
        }
    }
}

void AnimalAI::OnTriggerEnter(Collider& other) {
    if (lT == lifeTime::catching || !other.CompareTag("Player")) return;
    // Stored ahead of the early returns, because Controller() looks here first. During a fight or
    // a catch the creature is neither listed nor turned to the player.
    player = &other.gameObject().transform();
    if (PlayerAI::fightIsGoing || PlayerAI::catchIsGoing) return;
    PlayerAI* controller = Controller();
    if (!controller) return;
    controller->AddInListAnimal(this);
    in_list_ = true;
    lT = lifeTime::lookAtPlayer;
    if (motor) motor->apply_jumping_inMotor = false;
    SetInfo(true);
    GameSound::Cry(MobletNames::IndexOf(nameMoblet), transform().position());
}

// Ignored while catching: the state must stay, and the creature stays listed until OnDestroy takes
// it off.
void AnimalAI::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("Player") || lT == lifeTime::catching) return;
    if (PlayerAI* controller = Controller()) controller->RemoveAtListAnimal(this);
    in_list_ = false;
    lT = lifeTime::exploring;
}

void AnimalAI::OnDestroy() {
    if (!in_list_) return;
    if (PlayerAI* controller = Controller()) controller->RemoveAtListAnimal(this);
}

// A creature without a renderer counts as out of sight, so the first despawn check can remove it.
bool AnimalAI::IsVisible(std::shared_ptr<Sprite>& sprite) const {
    const bool visible = cr_ && cr_->isVisible();
    sprite = visible ? portrait : nullptr;
    return visible;
}

void AnimalAI::StartCatching() {
    // A second start would run a second turn beside the first: two degrees a step.
    if (lT == lifeTime::catching) return;
    StartCoroutine(ClearView());
    lT = lifeTime::catching;
    // Names this creature as the ball's target; the ball's hit handler ignores a hit on any other.
    if (cam_lose)
        if (auto* ball = cam_lose->gameObject().GetComponentInChildren<BallCatching>(true)) ball->aAiCheck = this;
    if (PlayerAI* controller = Controller()) controller->StartCatching(cam_lose.get());
}

void AnimalAI::DestroyMoblet() {
    if (death_reported_) return;
    // Set before the spawner is called, so a call back into this method returns at once.
    death_reported_ = true;
    if (sc) sc->WildMobletDeath(this);
    Destroy(&gameObject());
}

void AnimalAI::Move(Vector3 dir) {
    if (motor) motor->inputMoveDirection = Vector3::ClampMagnitude(dir, 1.0f);
    // The animator flag is true exactly when no movement is asked for.
    if (anim) anim->SetBool("Okolo", dir == Vector3::zero());
}

void AnimalAI::StartCaught(Ref<GameObject> balls, Ref<GameObject> camera) {
    if (caught_started_) return;
    caught_started_ = true;
    StartCoroutine(scaleTR(std::move(balls), std::move(camera)));
}

// Draws on in every state, but Update reads the heading only while exploring.
Routine AnimalAI::WanderHeading() {
    while (true) {
        randomAngle = Random::Range(0.0f, 360.0f);
        co_await WaitForSeconds(kHeadingEvery);
    }
}

// Checks come at about 100 s, 110 s, 120 s and so on. A creature that is on screen, facing the
// player or being caught is passed over and looked at again next time.
Routine AnimalAI::Despawn() {
    co_await WaitForSeconds(kDespawnAfter);
    while (true) {
        std::shared_ptr<Sprite> unused;
        if (!IsVisible(unused) && lT == lifeTime::exploring) {
            DestroyMoblet();
            co_return;
        }
        co_await WaitForSeconds(kDespawnEvery);
    }
}

// Turns the creature one degree at a time until no block lies on the camera point's line of sight.
// A view blocked for 90 degrees takes 90 steps, at least 0.9 s.
Routine AnimalAI::ClearView() {
    const Map* map = FindObjectOfType<Map>(true);
    for (int step = 0; step < kMaxClearingSteps && map && cam_lose; ++step) {
        co_await WaitForSeconds(kClearingStep);
        // The camera point may have been destroyed during the wait, so the loop's own test is not
        // enough.
        if (!cam_lose) co_return;
        const Ray ray(cam_lose->position(), cam_lose->forward());
        // Only blocks within the camera point's own distance along z count; terrain further off
        // does not block the view.
        const float reach = std::fabs(cam_lose->localPosition().z);
        if (!MapRayIntersection::Intersection(*map, ray, reach)) co_return;
        transform().Rotate(Vector3::up(), 1.0f, Space::Self);
    }
}

// The rig and camera come by value: the coroutine keeps its own handles across the waits, where
// references to the caller's could dangle.
Routine AnimalAI::scaleTR(Ref<GameObject> balls, Ref<GameObject> camera) {
    GameObject* particles = nullptr;
    if (sparcles_scale)
        particles = Instantiate(*sparcles_scale, transform().position(), Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    // Held as a Ref because the effect may be gone before the shrink ends, which a raw pointer
    // could not show.
    const Ref<GameObject> particle_ref = particles;
    for (int step = 0; step < kMaxShrinkSteps && transform().localScale().x > kShrunk; ++step) {
        co_await WaitForSeconds(kShrinkStep);
        // Follows the frame time, so a 0.02 s frame takes off 0.008.
        const float by = Time::deltaTime * kShrinkRate;
        transform().SetLocalScale(transform().localScale() - Vector3(by, by, by));
    }
    // The species name and the count are written in this one frame: the store commits them
    // together, so a crash never keeps one without the other.
    PlayerAI* controller = Controller();
    // On a true answer the count, the picture and the sound are skipped, but the clean-up below
    // still runs.
    if (!Serial().Is_tikkit_exist(nameMoblet, evolve)) {
        if (bag)
            bag->SetButtonMetod();
        else
            Serial().Increase_Count_Inv();
        if (controller && controller->catched_image) {
            controller->catched_image->sprite = portrait;
            controller->catched_image->gameObject().SetActive(true);
        }
        if (controller) controller->CountCatch();
        GameSound::Ui(Sfx::CatchSuccess);
    }
    if (balls) Destroy(balls.get());
    if (camera) Destroy(camera.get());
    if (particle_ref) Destroy(particle_ref.get());
    if (controller) controller->EndCatching(false);
    // Last, because this routine belongs to the object being destroyed.
    DestroyMoblet();
}

// Prefers the player that touched the creature and falls back to a search of the scene. It can
// return null, so callers test the result.
PlayerAI* AnimalAI::Controller() const {
    if (player)
        if (auto* controller = player->gameObject().GetComponent<PlayerAI>()) return controller;
    return FindObjectOfType<PlayerAI>(true);
}

// Called every frame from Update, so it acts only on a change.
void AnimalAI::SetInfo(bool shown) {
    if (info && info->activeSelf() != shown) info->SetActive(shown);
}
