// BotMobletAI.h -- a trainer bot's creature in the world: follows its bot, is leashed, fights, shrinks away.
#pragma once

#include <memory>
#include <string>

#include "creatures/MobletStats.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

class Animator;
class Bag;
class BotsCharactersInWorld;
class CharacterMotor;
class GameObject;
class MobletEnemy;
class Sprite;
class Transform;
struct BattleHooks;

class BotMobletAI : public Component {
public:
    static constexpr float kMoveSpeed = 3.0f;
    static constexpr float kLeashEvery = 2.0f;       // seconds
    static constexpr float kLeashDistance = 30.0f;
    static constexpr float kLeashRadius = 3.0f;
    static constexpr float kShrinkFactor = 0.9f;     // of the start scale, per second
    static constexpr float kStepSeconds = 0.01f;
    // Our bound on the shrink-away: 20 s of steps, should the clock crawl.
    static constexpr int kMaxShrinkSteps = 2000;

    PrefabRef Template_enemy_battle;
    std::shared_ptr<Sprite> sprite_of_this_moblet;
    std::string name;
    Ref<GameObject> aura_destro;
    MobletStats stats;
    Ref<BotsCharactersInWorld> daddy_bot;
    Ref<Transform> daddy_transform;
    Ref<Bag> bag;
    bool inDaddyCollider = false;
    bool ready_to_fight = true;
    Ref<Transform> battle_bot;
    Ref<CharacterMotor> motor;
    Ref<Animator> anim;
    // Ours: the fight's calls out of the battle folder, handed to the fighter made here.
    std::shared_ptr<const BattleHooks> hooks;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void InitializeMoblet(const MobletStats& s, BotsCharactersInWorld* daddy, Bag* b);
    // The opponent's participant of a fight, or null when the creature has no battle form.
    MobletEnemy* Create_enemy();
    void MobletDeath();
    void MobletWin();
    void Move(Vector3 dir);

    bool shrinking() const { return shrinking_; }

private:
    Routine Leash();
    Routine ShrinkAway();
    void RestartLeash();

    Coroutine leash_;
    bool shrinking_ = false;
};
