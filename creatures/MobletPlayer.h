// MobletPlayer.h -- the player's summoned creature: appearance, following, teleport, recall, vanish, evolve.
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
class CharacterMotor;
class GameObject;
class Map;
class MobletEnemy;
class ProgressBar;
class Sprite;
struct BattleHooks;

// At most one exists; PlayerAI::moblet_player points at its object. While it grows or shrinks it
// counts as near the player (it stands still); otherwise the player controller's trigger says.
class MobletPlayer : public Component {
public:
    static constexpr float kGrowPerSecond = 0.64f;     // scale units per second of game time
    static constexpr float kShrinkFactor = 0.9f;       // of the start scale, per second
    static constexpr float kStepSeconds = 0.01f;
    static constexpr float kTeleportDistance = 30.0f;
    static constexpr float kTeleportRadius = 3.0f;
    static constexpr int kLookEvery = 10;              // frames
    static constexpr int kStuckTestFrames = 60;
    static constexpr float kJumpHold = 0.2f;           // a jump request lasts this long (s)
    static constexpr float kStuckJumpAhead = 0.3f;     // so a stuck hop is held 0.5 s
    // Our bound on the grow and shrink loops: 20 s of steps, should the clock crawl or stop.
    static constexpr int kMaxScaleSteps = 2000;

    // Shared: the creature is near the player / has fully appeared and may fight.
    static inline bool okolo_player = false;
    static inline bool moblet_Is_ready = false;
    static void ResetShared();

    Ref<GameObject> player;
    Vector3 vc_player;
    int test_pos = 0;
    int pos_x = 0, pos_z = 0;
    float jumpPressedTime = -100.0f;
    Ref<CharacterMotor> motor;
    bool posle_prizhka = false;
    Ref<Animator> anima;
    PrefabRef sparcles;
    PrefabRef Aura;
    Ref<GameObject> aura_destro;
    PrefabRef Battle_Moblet_Template;
    Ref<Bag> bag;
    PrefabRef Evolve_version;
    float start_scale_ = 1.0f;
    Ref<Map> map;
    MobletStats stats;
    std::string Name;
    std::shared_ptr<Sprite> sprite_of_moblet;
    Ref<MobletEnemy> pe_last;
    // Ours: the arena template (the bag's in the design) and the fight's calls out of the battle
    // folder, both set at summoning.
    PrefabRef bs;
    std::shared_ptr<const BattleHooks> hooks;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;
    void OnEnable() override;

    std::string GetNameMobletPlayer() const { return Name; }
    void SetNameMobletPlayer(const std::string& name) { Name = name; }
    // The fight set-up; the player's participant, or null when the creature has no battle form.
    MobletEnemy* Create_Bot(MobletEnemy* pe_enemy, ProgressBar* pbp_player, ProgressBar* pbp_enemy);
    // False when it does not start now: already shrinking away, or hidden for a fight (then it
    // evolves as soon as it is shown again).
    bool Evolve_This_Moblet();
    void die();
    void scaleTR();
    void Move(Vector3 dir);
    void TargetMove_Player();
    void Teleport();

    // The shrink of a recall, a lost fight or an evolution has begun.
    bool vanishing() const { return vanishing_; }
    bool evolvePending() const { return evolve_pending_; }

private:
    Routine scale_Start();
    Routine Vanish();
    Routine Evolve();
    // The shrinking shared by vanishing and evolving.
    Routine Shrink();
    void SetOkolo(bool near);
    void MakeAura();

    bool vanishing_ = false;
    bool evolve_pending_ = false;
};
