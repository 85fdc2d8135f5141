// Battled.h -- the fighter base: HP and speed from stat points, the common frame, hits and effects.
#pragma once

#include <memory>
#include <string>

#include "battle/StateEnemy.h"
#include "creatures/MobletStats.h"
#include "creatures/SOMoblet.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector3.h"

class Animator;
class CharacterMotor;
class GameObject;
class Map;
class MilliAttackCollider;
class MobletEnemy;
class ProgressBar;
class Transform;

// A battle fighter on a battle-only object made for one fight. The participant (MobletEnemy) on
// the same object is its face to the rest of the game; the three kinds decide what to do while
// pursuing and attacking, everything else of a frame is here.
class Battled : public Component {
public:
    // Difficulty factor of the opponent by roster size: 0.4 while the roster holds one creature.
    static constexpr float kPodkrutkaPlayer = 1.0f;
    static constexpr float kPodkrutkaFirstRoster = 0.4f;
    static constexpr float kPodkrutkaEnemy = 0.6f;
    // Stun and slow timings, seconds.
    static constexpr float kStunSeconds = 3.4f;
    static constexpr int kSlowSteps = 15;
    static constexpr float kSlowStepSeconds = 0.4f;
    // A knock-back waits at most this long for the fighter to land (a ledge or water may never
    // let it), seconds.
    static constexpr float kLandingWaitSeconds = 3.0f;
    // The end-of-fight camera turns at most a full circle, one degree per step.
    static constexpr int kMaxCameraTurnSteps = 360;

    state_enemy state_this = state_enemy::pursue;
    WhosBot wh = WhosBot::players;
    std::string name_critter;
    bool stop_fight = false;
    float HP_enemy = 0.0f;
    float max_HP = 0.0f;
    Ref<MilliAttackCollider> mac;
    Ref<MobletEnemy> pe_oponent;
    std::shared_ptr<const SOMoblet> scriptable_obj;
    MobletStats stats;
    // Before start-up: the template's value (ours: the player's 1.0). Start-up and the opponent
    // set-up compute it before anything is scaled with it.
    float podkrutka = 1.0f;
    Ref<Transform> cam_lose;
    Ref<Animator> anim;
    Ref<MobletEnemy> pe;
    Ref<Map> map;
    Vector3 start_point_battle;
    Ref<Transform> oponent;
    Ref<CharacterMotor> motor;
    Ref<GameObject> last_aoe;
    bool lose = false;
    bool go_escape = false;
    float current_move_speed = 0.0f;
    PrefabRef AOE;
    bool kd_on_aoe = false;
    Vector3 vec_rot_aoe;
    bool is_explosed = false;
    bool use_Aoe = false;
    Ref<ProgressBar> pbp;
    Vector3 late_aoe_pose;
    float kd_increaser = 0.0f;
    bool is_shielded = false;
    // Every kind declares it: stunned, knocked back or fleeing; the reach trigger cannot move
    // the fighter between pursue and attack meanwhile.
    bool dont_attack = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    virtual void Loose();
    virtual void InitializePodkrutka();
    virtual void InitializeMAC(MobletEnemy* pe_oponent);
    virtual void ResFullHP();
    virtual void ResetBattle();
    virtual float GetHP();
    virtual void Player_Cast() {}
    virtual void Player_Shield() {}
    virtual void SetOpponent(GameObject* obj);
    virtual void SetCAN_Attack(bool can);
    virtual void ExploseThisMoblet() {}
    virtual void GetDamaged(float damage);
    virtual void Exploison();
    virtual void SetStan();
    virtual void SetPBP(ProgressBar* bar);
    virtual void FreezeSpeed();
    virtual void SetLevel(int) {}

    bool CheckEscape();

    // Area attack, the same in all kinds: begun by the kind (Anim_AOE), released by the
    // "AoeAttack" clip's event (Use_AOE).
    void Anim_AOE();
    void Use_AOE();
    // The melee and cone kinds' pursuit ending: the area attack when it is ready, the opponent
    // nearer than 10 and level enough (h = 2).
    void AreaAttackWhenClose();

    // Wished direction, shortened to length 1.
    void Move(Vector3 dir);
    // Faces p at once, upright: p = (opponent x, own y, opponent z).
    void LookAtFlat(Vector3 p);
    // Turns a per-frame fraction t toward p, keeping only the yaw.
    void TurnToward(Vector3 p, float t);
    Vector3 OpponentPosition() const;
    float DistanceToOpponent() const;
    // The opponent's species kind (mili without one).
    TypeMoblet OpponentType() const;
    // Whether a ray of `length` from `from` along its forward direction meets a block.
    bool BlockAhead(const Transform* from, float length) const;
    // |opponent y − own y| < h.
    bool HeightTest(float h) const;
    // The ground under the opponent's column, or its own height when that is lower.
    float GroundUnderOpponent() const;

    // Whether start-up has run (the fighter has had its first frame).
    bool startedUp() const { return started_up_; }

protected:
    // --- what the kinds tell apart ---
    // HP growth per health point in percent, and speed growth per speed point (of podkrutka).
    virtual float HpGrowthPercent() const = 0;
    virtual float SpeedGrowthPercent() const = 0;
    // Kind parts of the opponent set-up, before and after InitializeMAC.
    virtual void InitAttacksBeforeMAC() {}
    virtual void InitAttacksAfterMAC() {}
    // Kind parts of start-up: before the common steps and after them.
    virtual void StartUpFirst() {}
    virtual void StartUpLast() {}
    virtual void PursueStep() = 0;
    virtual void AttackStep() = 0;
    virtual void DecidedCleanUpFirst() {}
    virtual void DecidedCleanUpLast() {}
    virtual void OnStanned() {}
    virtual void EnterFlee();
    virtual void FleeFrame() {}
    virtual void OnMoveInput(Vector3 dir);
    virtual void ClearAttackFlags() { use_Aoe = false; }
    // A raised shield takes the hit or effect whole: true when it did (only AIMedium).
    virtual bool ShieldAbsorbs() { return false; }
    // The area attack's spot: the opponent's current place (true) or where it stood when the
    // attack began; and the effect's component.
    virtual bool AoeAtCurrentPlace() = 0;
    virtual void InitAoeEffect(GameObject& effect) = 0;

    Routine aoe_on_kd(float base, float r, float extra);
    Routine freeze_speed();
    Routine rotate();
    Routine setStan();
    Routine Landing();

    void StartAoeCooldown();
    virtual float AoeBase() const = 0;
    virtual float AoeR() const = 0;
    // Cooldown wait: (kd_increaser + base) shrunk r × podkrutka percent per speed point, plus a
    // uniform random number in [0, extra].
    float CooldownWait(float base, float r, float extra) const;

private:
    void KnockBackStart();

    bool started_up_ = false;
    // The speed a slow holds and the game time its 6 s end; a slow begun meanwhile takes the same
    // speed rather than a third of an already slowed one.
    double slow_until_ = -1.0;
    float slow_speed_ = 0.0f;
};
