// AnimalAI.h -- a wild creature: wanders, faces the player, shows its catch chance, is caught.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

class Animator;
class Bag;
class CharacterMotor;
class GameObject;
class PlayerAI;
class Renderer;
class SpawnController;
class Sprite;
class Transform;

enum class lifeTime { catching = 0, exploring = 1, lookAtPlayer = 2 };

class AnimalAI : public Component {
public:
    // First despawn check after this many seconds, then one every kDespawnEvery.
    static constexpr float kDespawnAfter = 100.0f;
    static constexpr float kDespawnEvery = 10.0f;
    static constexpr float kHeadingEvery = 6.0f;
    // A creature at or below this height fell out of the world (checked every 60th frame).
    static constexpr float kFallenHeight = 49.0f;
    // The view-clearing turn gives up after a full circle.
    static constexpr int kMaxClearingSteps = 360;

    // --- template fields ---
    std::string nameMoblet;
    std::shared_ptr<Sprite> portrait;
    Ref<Transform> cam_lose;        // camera point, carrying the catch rig
    Ref<GameObject> info;           // floating info panel: child 0 / child 0 is the portrait image,
                                    // under which child 0 is the chance text and child 1 the class icon
    Ref<Renderer> cr_;              // the body's renderer: visible while drawn on screen
    PrefabRef sparcles;             // where a ball hits
    PrefabRef sparcles_scale;       // while the caught creature shrinks
    // --- set by the spawner ---
    bool evolve = false;
    Ref<Bag> bag;
    Ref<SpawnController> sc;
    Ref<Transform> player;
    // --- found at creation ---
    Ref<CharacterMotor> motor;
    Ref<Animator> anim;
    float randomAngle = 0.0f;       // wandering heading, degrees
    lifeTime lT = lifeTime::exploring;

    void Awake() override;
    // The panel and routines start here: the spawner sets `evolve` after the template wakes.
    void Start() override;
    void Update() override;          // Povedenie
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    // The tracker's flag; `sprite` is the portrait when visible, null otherwise.
    bool IsVisible(std::shared_ptr<Sprite>& sprite) const;
    void StartCatching();
    // Reports the death to the spawner (once, however often it is called) and destroys the object.
    void DestroyMoblet();
    void DeleteImmidiatly() { DestroyMoblet(); }
    void Move(Vector3 dir);
    // The caught sequence, started once by the first catching hit: later calls do nothing.
    void StartCaught(Ref<GameObject> balls, Ref<GameObject> camera);
    bool caughtStarted() const { return caught_started_; }

private:
    Routine WanderHeading();
    Routine Despawn();
    Routine ClearView();
    Routine scaleTR(Ref<GameObject> balls, Ref<GameObject> camera);

    PlayerAI* Controller() const;
    void SetInfo(bool shown);
    void SetupInfoPanel();

    bool death_reported_ = false;
    bool caught_started_ = false;
    bool in_list_ = false;   // listed by the player controller
};
