// BotsCharactersInWorld.h -- a trainer bot: wanders, meets the player, owns one creature, despawns.
#pragma once

#include <array>
#include <memory>

#include "creatures/MobletStats.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class Animator;
class Bag;
class BotMobletAI;
class CharacterMotor;
class GameObject;
class Image;
class Map;
class MeshFilter;
class MobletEnemy;
class Renderer;
class SOAllMoblets;
class SpawnController;
class Sprite;
class Text;
class Transform;
struct BattleHooks;

enum class BotsStateMachine { waiting = 0, explore = 1, lookAtPlayer = 2, battle = 3 };

class BotsCharactersInWorld : public Component {
public:
    static constexpr float kMoveSpeed = 2.0f;
    static constexpr float kSlowSpeed = 1.5f;
    static constexpr float kDespawnAfter = 100.0f;
    static constexpr float kDespawnEvery = 10.0f;
    static constexpr float kNewCreatureAfter = 10.0f;
    static constexpr float kFallenHeight = 49.0f;
    static constexpr int kFallCheckEvery = 60;   // frames

    BotsStateMachine _state = BotsStateMachine::explore;
    Ref<GameObject> canvas_bot;
    Ref<Image> moblet_bot_sprite, moblet_class;
    std::array<Ref<Text>, 3> text_stats;   // speed, attack, health
    Ref<Renderer> cr_;
    Ref<MeshFilter> mr;
    Ref<Bag> bag;
    Ref<CharacterMotor> motor;
    Ref<Animator> anim;
    Ref<Transform> tlat;
    Ref<Map> map;
    Coroutine life_time;
    float randomAngle = 0.0f;
    Ref<Transform> player_tr;
    MobletStats stats_moblet_ThisBot;
    Ref<BotMobletAI> moblet_of_this_bot;
    Ref<GameObject> animal_gm;
    bool moblet_ready_to_fight = false;
    // Ours: the bots' creature templates (the two bot arrays), the spawner to tell of a
    // despawn, and the fight's calls out of the battle folder for the creatures made here.
    std::shared_ptr<const SOAllMoblets> moblets;
    Ref<SpawnController> sc;
    std::shared_ptr<const BattleHooks> hooks;

    // Stats of a bot's creature from M = [lowest, mean, highest] roster stat sum: the sum is b,
    // evolved for b > 16 and half the time for 12..15. Draws from Random.
    static MobletStats createStats(const std::array<int, 3>& median);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnDestroy() override;

    bool IsVisible(std::shared_ptr<Sprite>& sprite) const;
    MobletEnemy* startFight();
    void DestroyBot();
    void Move(Vector3 dir);
    void CreateAnimalBot();
    // Stops the running wander routine, then starts it anew.
    void RestartWander();
    void StartNewCreature();

private:
    Routine Wander();
    Routine Despawn();
    Routine NewCreature();
    void ShowPanel(bool shown);
    void TurnToward(Vector3 target, float t);
    class PlayerAI* Controller() const;

    bool destroyed_ = false;
    bool listed_ = false;
};
