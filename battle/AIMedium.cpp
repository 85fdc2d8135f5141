// AIMedium.cpp -- the cone fighter's pursue and attack steps, its cone and its shield.
#include "battle/AIMedium.h"

#include "audio/GameSound.h"
#include "battle/ConusAttack.h"
#include "battle/MobletEnemy.h"
#include "battle/StannedAOE.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/Random.h"

namespace {
// The back-off check runs on every 100th frame only.
constexpr int kBackOffFrames = 100;
}  // namespace

// Binds message names to handlers; the strings must match the messages sent.
void AIMedium::Awake() {
    RegisterMessage("Use_AOE", [this] { Use_AOE(); });
    RegisterMessage("Medium_Attack_Start", [this] { Medium_Attack_Start(); });
}

void AIMedium::Medium_Attack_Start() {
    if (ConusAttack* c = conus_Check.get()) c->Attack(true);
}

// Does not look at the cooldown itself, so callers test kd_on_shield first. A second call while
// shielded does nothing.
void AIMedium::Use_shield() {
    if (is_shielded) return;
    if (Animator* a = anim.get()) a->SetTrigger("Shield");
    GameSound::At(Sfx::Shield, transform().position());
    if (ParticleSystem* ps = ps_shield.get()) ps->Play();
    // Shield and cone exclude each other: raising the shield ends a running cone.
    if (AttackFlag()) ConeOff();
    is_shielded = true;
}

// The cooldown starts when the shield drops, not when it is raised, so a shield held for long
// still costs a full wait.
void AIMedium::ShieldOff() {
    StartCoroutine(kd_on_shield_COR());
    if (ParticleSystem* ps = ps_shield.get()) ps->Stop();
    is_shielded = false;
}

void AIMedium::InitAttacksBeforeMAC() {
    if (ConusAttack* c = conus_Check.get())
        c->Initialize(pe_oponent.get(), stats.GetAttack(), stats.GetSpeed(), podkrutka);
}

void AIMedium::StartUpLast() {
    StartAoeCooldown();
    // The fight opens with the shield on cooldown.
    StartCoroutine(kd_on_shield_COR());
}

void AIMedium::PursueStep() {
    LookAtFlat(OpponentPosition());
    if (CharacterMotor* m = motor.get()) m->apply_jumping_inMotor = true;
    if (!kd_on_shield && Random::Range(0, 10) == 0) Use_shield();
    // Stands still while the area attack is under way, otherwise walks toward the opponent it has
    // just turned to.
    Move(use_Aoe ? Vector3::zero() : transform().forward());
    AreaAttackWhenClose();
}

// Tries the shield first, then the area attack, then the cone, and returns as soon as one is
// chosen.
void AIMedium::AttackStep() {
    if (!kd_on_shield && !is_shielded && !use_Aoe && Random::Range(0, 10) == 0) {
        Use_shield();
        return;
    }
    // With the area attack ready, this branch always returns, so the cone below runs only while
    // kd_on_aoe is set.
    if (!kd_on_aoe) {
        if (use_Aoe || !HeightTest(2.0f)) return;
        if (AttackFlag()) ConeOff();
        Move(Vector3::zero());
        Anim_AOE();
        return;
    }
    if (use_Aoe) return;
    // The cone.
    if (!AttackFlag())
        if (ParticleSystem* ps = ps_conus.get()) ps->Play();
    // Undoes the jumping that PursueStep switched on.
    if (CharacterMotor* m = motor.get()) m->apply_jumping_inMotor = false;
    const TypeMoblet their = OpponentType();
    // Against these two types, every 100th frame decides the movement: at distance 0.8 it backs
    // away, at 1.5 it stops. On other frames no new move is ordered here.
    if ((their == TypeMoblet::mili || their == TypeMoblet::medium) && Time::frameCount % kBackOffFrames == 0)
        Move(DistanceToOpponent() < 1.0f ? -transform().forward() : Vector3::zero());
    TurnToward(OpponentPosition(), 0.2f);
    // Set after the particle check above, so the next step finds the flag and does not start the
    // particles again.
    if (Animator* a = anim.get()) a->SetBool("Attack", true);
    if (ConusAttack* c = conus_Check.get()) {
        const ParticleSystem* ps = ps_conus.get();
        // The block test starts from the cone's particles when there are any, else from the
        // fighter itself.
        c->no_block = !BlockAhead(ps ? &ps->transform() : &transform(), 1.0f);
        c->Attack(true);
    }
}

// Together with DecidedCleanUpLast this does the work of ConeOff, split over two hooks.
void AIMedium::DecidedCleanUpFirst() {
    if (Animator* a = anim.get()) a->SetBool("Attack", false);
}

void AIMedium::DecidedCleanUpLast() {
    if (ConusAttack* c = conus_Check.get()) c->Attack(false);
    if (ParticleSystem* ps = ps_conus.get()) ps->Stop();
}

void AIMedium::OnStanned() {
    if (ps_conus) ConeOff();
}

void AIMedium::FleeFrame() {
    if (!kd_on_shield && Random::Range(0, 10) == 0) Use_shield();
}

// A plain step back (exactly −1 × forward) keeps the cone; any other input but none ends it.
void AIMedium::OnMoveInput(Vector3 dir) {
    if (dir != Vector3::zero() && dir != -transform().forward()) ConeOff();
}

// Absorbs one hit per shield: the first drops it and answers true, the next finds is_shielded
// false.
bool AIMedium::ShieldAbsorbs() {
    if (!is_shielded) return false;
    ShieldOff();
    return true;
}

bool AIMedium::AoeAtCurrentPlace() { return Random::Range(0, 3) != 0; }

void AIMedium::InitAoeEffect(GameObject& effect) {
    if (StannedAOE* s = effect.GetComponent<StannedAOE>()) s->SetKogo(pe_oponent.get(), stats.GetAttack(), podkrutka);
}

// The flag stays up for the whole wait and blocks the shield rolls in the pursue, attack and flee
// steps.
Routine AIMedium::kd_on_shield_COR() {
    kd_on_shield = true;
    co_await WaitForSeconds(CooldownWait(6.0f, 30.0f, 1.0f));
    kd_on_shield = false;
}

void AIMedium::ConeOff() {
    if (Animator* a = anim.get()) a->SetBool("Attack", false);
    if (ConusAttack* c = conus_Check.get()) c->Attack(false);
    if (ParticleSystem* ps = ps_conus.get()) ps->Stop();
}

// The animator's "Attack" bool is the only record that the cone is running. Without an animator
// this is always false, so Use_shield skips ConeOff.
bool AIMedium::AttackFlag() const {
    Animator* a = anim.get();
    return a && a->GetBool("Attack");
}
