// AIRange.cpp -- the ranged fighter's reach test, pursue and attack steps, fireballs and walks.
#include "battle/AIRange.h"

#include "audio/GameSound.h"
#include "battle/FireBall.h"
#include "battle/MobletEnemy.h"
#include "battle/TestExplose.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/services/Random.h"

// Drives a ranged fighter, whose PursueStep and AttackStep both start from the measurements
// CanAttack takes each frame. Pursuing repositions until reach, pitch and line of fire all pass,
// then hands over to the attack state, which triggers the "Attack" clip and raises fireball_cast.
// The messages registered here let that clip call FireBallInst and then FireBallAttackEnd, which
// lowers the flag so that another throw can start. While use_Aoe is up, both steps only face the
// opponent and stand still, until Use_AOE lowers it.
void AIRange::Awake() {
    RegisterMessage("Use_AOE", [this] { Use_AOE(); });
    RegisterMessage("FireBallInst", [this] { FireBallInst(); });
    RegisterMessage("FireBallAttackEnd", [this] { FireBallAttackEnd(); });
}

// Besides measuring, this turns the muzzle, and FireBallInst later throws along whatever rotation
// the last call left. The aim height is drawn anew on each call, so results can differ between
// frames even when nobody moves.
DistanceData AIRange::CanAttack() {
    DistanceData d;
    const Vector3 o = OpponentPosition();
    d.distance = Vector3::Distance(o, transform().position());
    d.distance_can_attack = d.distance <= kReach;
    Transform* muzzle = gm_check_angle.get();
    if (!muzzle) return d;
    const Vector3 aim(o.x, o.y + Random::Range(0.2f, 1.8f), o.z);
    // Skipped when the aim point practically coincides with the muzzle, since there is then no
    // direction to look along.
    if ((aim - muzzle->position()).sqrMagnitude() > 1e-10f) muzzle->LookAt(aim);
    // Angles wrap at 360, so a tilt of -10 degrees reads as 350. The two ranges together accept 35
    // degrees either side of level.
    const float pitch = muzzle->localEulerAngles().x;
    d.angle_can_attack = (pitch >= 0.0f && pitch <= 35.0f) || (pitch >= 325.0f && pitch <= 360.0f);
    // The ray stops one unit short of the opponent. At a distance of 1 or less its length is not
    // positive, and BlockAhead then reports a free line.
    d.block_can_attack = !BlockAhead(muzzle, d.distance - 1.0f);
    return d;
}

void AIRange::FireBallInst() {
    fireball_cast = true;
    const Transform* muzzle = gm_check_angle.get();
    const Prefab* p = fireball_template.get();
    if (!muzzle || !p) return;
    GameSound::At(Sfx::FireballCast, muzzle->position());
    GameObject* ball = Instantiate(*p, muzzle->position(), muzzle->rotation());
    last_fireball = ball;
    if (FireBall* f = ball->GetComponent<FireBall>()) f->Initialize(pe_oponent.get(), stats.GetAttack(), podkrutka);
}

void AIRange::StartUpFirst() {
    is_shielded = false;
    if (const SOMoblet* so = scriptable_obj.get()) {
        fireball_template = so->fireball;
        AOE = so->AOE;
    }
    dir_pursue = Vector3(0.0f, 0.0f, -1.0f);
}

// Starting on cooldown keeps the fighter from opening with an area attack.
void AIRange::StartUpLast() {
    StartCoroutine(Changle_left_right());
    StartAoeCooldown();
}

void AIRange::PursueStep() {
    if (Animator* a = anim.get()) a->SetBool("Okolo", false);
    CharacterMotor* m = motor.get();
    if (HoldForArea()) return;
    if (m) m->apply_jumping_inMotor = true;
    const DistanceData d = CanAttack();
    const bool near_centre = Vector3::Distance(transform().position(), start_point_battle) < kCentreRadius;
    // cor_forward keeps the walk back going for its full two seconds, so the fighter does not flip
    // direction at the edge of the radius.
    if (near_centre && !cor_forward && !fireball_cast) {
        const Vector3 o = OpponentPosition();
        TurnToward(o, 0.3f);
        // The order matters: distance is settled before pitch, and pitch before line of fire. At
        // distance 2 it backs off, at 15 it closes in, and at 8 the later tests decide.
        if (d.distance < kTooClose) Move(-transform().forward());
        else if (!d.distance_can_attack) Move(transform().forward());
        else if (!d.angle_can_attack) Move(o.y < transform().position().y ? transform().forward() : -transform().forward());
        else if (d.block_can_attack) state_this = state_enemy::attack;
        else Move(dir_pursue == Vector3::right() ? transform().right() : -transform().right());
    } else if (fireball_cast) {
        TurnToward(OpponentPosition(), 0.2f);
        Move(Vector3::zero());
        if (m) m->apply_jumping_inMotor = false;
    } else {
        // One timer at a time, because an older one ending would lower cor_forward early.
        if (!cor_forward) StartCoroutine(MoveForward());
        TurnToward(start_point_battle, 0.2f);
        Move(transform().forward());
    }
    AreaCheck(d, 12.0f);
}

void AIRange::AttackStep() {
    CharacterMotor* m = motor.get();
    if (HoldForArea()) return;
    const DistanceData d = CanAttack();
    if (!d.angle_can_attack || d.distance < kTooClose || !d.distance_can_attack) {
        state_this = state_enemy::pursue;
    } else if (d.block_can_attack) {
        // The flag stops the trigger from being set again on each frame of the same throw.
        if (!fireball_cast) {
            if (Animator* a = anim.get()) a->SetTrigger("Attack");
            fireball_cast = true;
        }
    } else if (!fireball_cast) {
        // A blocked line sends the fighter back to pursuit only between throws; a throw under way
        // is finished first.
        state_this = state_enemy::pursue;
    }
    if (fireball_cast) {
        if (m) m->apply_jumping_inMotor = false;
        Move(Vector3::zero());
        TurnToward(OpponentPosition(), 0.5f);
    } else {
        if (m) m->apply_jumping_inMotor = true;
        Move(-transform().forward());
    }
    AreaCheck(d, kReach);
}

bool AIRange::HoldForArea() {
    if (!use_Aoe) return false;
    TurnToward(OpponentPosition(), 0.2f);
    Move(Vector3::zero());
    if (CharacterMotor* m = motor.get()) m->apply_jumping_inMotor = false;
    return true;
}

void AIRange::DecidedCleanUpLast() {
    if (GameObject* f = last_fireball.get()) Destroy(f);
    if (Animator* a = anim.get()) a->SetBool("Stan", false);
}

// A stun drops the pending clip triggers, so the clip messages that lower these flags may not
// come. Left up, they would hold the fighter in place.
void AIRange::ClearAttackFlags() {
    fireball_cast = false;
    use_Aoe = false;
}

bool AIRange::AoeAtCurrentPlace() { return Random::Range(0, 3) != 0; }

void AIRange::InitAoeEffect(GameObject& effect) {
    if (TestExplose* t = effect.GetComponent<TestExplose>()) t->Initialize(pe_oponent.get(), stats.GetAttack(), podkrutka);
}

void AIRange::AreaCheck(const DistanceData& d, float range) {
    // Written as a negation so that a NaN distance also returns.
    if (!(d.distance < range) || kd_on_aoe || !HeightTest(3.0f)) return;
    const MobletEnemy* other = pe_oponent.get();
    const Battled* f = other ? other->fighter() : nullptr;
    if (f && f->is_shielded) return;
    Anim_AOE();
}

// Only the direction is chosen here; PursueStep does the moving and treats any value other than
// right as left.
Routine AIRange::Changle_left_right() {
    for (;;) {
        dir_pursue = Random::Range(0, 2) == 0 ? Vector3::right() : Vector3::left();
        co_await WaitForSeconds(kSideSwitchSeconds);
    }
}

Routine AIRange::MoveForward() {
    cor_forward = true;
    co_await WaitForSeconds(kWalkBackSeconds);
    cor_forward = false;
}
