// MiliAttackCheck.cpp -- the melee strike box.
#include "battle/MiliAttackCheck.h"

#include "audio/GameSound.h"
#include "battle/BattleGrowth.h"
#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/BoxCollider.h"

void MiliAttackCheck::Awake() { bc = GetComponent<BoxCollider>(); }

void MiliAttackCheck::OnTriggerEnter(Collider& other) {
    BoxCollider* box = bc.get();
    MobletEnemy* target = pe.get();
    if (box && box->enabled() && target && target->IsObject(other.gameObject())) {
        GameSound::At(Sfx::HitMelee, target->transform().position());
        target->GetDamaged(StartDamage);
    }
}

void MiliAttackCheck::Initialize(MobletEnemy* target, int dav, float podkrutka) {
    pe = target;
    StartDamage = AttackDamage(kBase, kGrowth, dav, podkrutka);
}

void MiliAttackCheck::Attack() {
    if (BoxCollider* box = bc.get()) box->SetEnabled(true);
    // A strike during the last one's 0.2 s keeps the box on for the full time of the new one.
    if (off_.running()) StopCoroutine(off_);
    off_ = StartCoroutine(SwitchOff());
}

Routine MiliAttackCheck::SwitchOff() {
    co_await WaitForSeconds(kOnSeconds);
    if (BoxCollider* box = bc.get()) box->SetEnabled(false);
}
