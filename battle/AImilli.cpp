// AImilli.cpp -- the melee fighter's pursue and attack steps, its strike and its charge.
#include "battle/AImilli.h"

#include "battle/AOEScript.h"
#include "battle/MiliAttackCheck.h"
#include "battle/MobletEnemy.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Random.h"

// Drives a melee fighter that runs at its opponent, charges when the way is free, and strikes once
// in the attack state. AttackStep raises use_Mili_Attack with the "Attack" trigger, and the clip's
// message calls Attack, which lands the strike and lowers the flag for the next one. Charge runs
// beside the frame steps and raises charged, which makes PursueStep leave the movement to it.
void AImilli::Awake() {
    RegisterMessage("Attack", [this] { Attack(); });
    RegisterMessage("Use_AOE", [this] { Use_AOE(); });
}

void AImilli::Attack() {
    if (MiliAttackCheck* box = maCheck.get()) box->Attack();
    if (ParticleSystem* ps = claws.get()) ps->Play();
    LookAtFlat(OpponentPosition());
    use_Mili_Attack = false;
}

// Relies on pe_oponent already being set; SetOpponent assigns it before calling this.
void AImilli::InitAttacksAfterMAC() {
    if (MiliAttackCheck* box = maCheck.get()) box->Initialize(pe_oponent.get(), stats.GetAttack(), podkrutka);
}

void AImilli::StartUpLast() {
    SetCAN_Attack(false);
    StartCoroutine(chargeOnKD());
    StartAoeCooldown();
}

void AImilli::PursueStep() {
    // Charge leaves the cooldown untouched when the fighter is not grounded, so this test simply
    // starts it again on a later frame.
    if (!kd_on_charg && !BlockAhead(Ray.get(), kChargePathLength) && DistanceToOpponent() > kChargeMinDistance &&
        !is_explosed)
        StartCoroutine(Charge());
    if (charged) return;
    LookAtFlat(OpponentPosition());
    if (CharacterMotor* m = motor.get()) m->apply_jumping_inMotor = true;
    Move(use_Aoe ? Vector3::zero() : transform().forward());
    AreaAttackWhenClose();
}

void AImilli::AttackStep() {
    // Entering the attack state while still charged counts as a charge that connected, and the
    // opponent is slowed for it.
    if (charged) {
        ShowTrails(false);
        charged = false;
        if (MobletEnemy* other = pe_oponent.get()) other->Zamedlen();
    }
    if (CharacterMotor* m = motor.get()) m->apply_jumping_inMotor = false;
    if (OpponentType() == TypeMoblet::medium && Random::Range(0, 6) == 1) Move(transform().forward());
    else Move(Vector3::zero());
    TurnToward(OpponentPosition(), 0.1f);
    // The area attack goes first: Anim_AOE raises use_Aoe, so the strike below is skipped in the
    // same frame.
    if (!kd_on_aoe && !use_Mili_Attack && !use_Aoe && HeightTest(2.0f)) {
        Move(Vector3::zero());
        Anim_AOE();
    }
    if (!use_Aoe && !use_Mili_Attack) {
        if (Animator* a = anim.get()) a->SetTrigger("Attack");
        use_Mili_Attack = true;
    }
}

void AImilli::ClearAttackFlags() {
    use_Mili_Attack = false;
    charged = false;
    use_Aoe = false;
}

bool AImilli::AoeAtCurrentPlace() { return Random::Range(0, 2) != 0; }

void AImilli::InitAoeEffect(GameObject& effect) {
    if (AOEScript* a = effect.GetComponent<AOEScript>()) a->SetTarget(pe_oponent.get(), stats.GetAttack(), podkrutka);
}

void AImilli::ShowTrails(bool on) {
    if (GameObject* t = trails.get()) t->SetActive(on);
}

// Four one-second steps with falling speed. With a current_move_speed of 3 the charge runs at 10,
// 9, 8 and 7, then returns to 3.
Routine AImilli::Charge() {
    CharacterMotor* m = motor.get();
    if (kd_on_charg || !m || !m->IsGrounded()) co_return;
    LookAtFlat(OpponentPosition());
    StartCoroutine(chargeOnKD());
    charged = true;
    ShowTrails(true);
    int i = 7;
    Move(Vector3::zero());
    if (Animator* a = anim.get()) a->SetBool("Okolo", false);
    m->moveSpeed = current_move_speed + static_cast<float>(i);
    while (i >= 4) {
        LookAtFlat(OpponentPosition());
        Move(transform().forward());
        // The motor is looked up again because it may have gone during the wait.
        if ((m = motor.get())) m->moveSpeed = current_move_speed + static_cast<float>(i);
        i = i - 1;
        co_await WaitForSeconds(1.0);
    }
    Move(Vector3::zero());
    if (Animator* a = anim.get()) a->SetBool("Okolo", true);
    // A fighter that began fleeing during the charge keeps its flight speed.
    if ((m = motor.get())) m->moveSpeed = state_this == state_enemy::escape ? current_move_speed / 3.0f : current_move_speed;
    charged = false;
    ShowTrails(false);
}

Routine AImilli::chargeOnKD() {
    kd_on_charg = true;
    co_await WaitForSeconds(kChargeCooldownSeconds);
    kd_on_charg = false;
}
