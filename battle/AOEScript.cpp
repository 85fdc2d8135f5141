// AOEScript.cpp -- the slowing area.
#include "battle/AOEScript.h"

#include "audio/GameSound.h"
#include "battle/BattleGrowth.h"
#include "battle/BattleHooks.h"
#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

// Slows the target once when it is first found inside, then damages it at intervals until it
// leaves or the area's lifetime ends. SetTarget must supply the target, as contacts are ignored
// without one. Hits are skipped while the fight is not going.
void AOEScript::Awake() {
    first_time = true;
    StartCoroutine(LifeTime());
}

void AOEScript::OnTriggerStay(Collider& other) {
    MobletEnemy* t = target.get();
    if (!t || !t->IsObject(other.gameObject()) || !FightIsGoing()) return;
    if (!first_time) return;
    t->Zamedlen();
    first_time = false;
    if (!cor_is_start) cor = StartCoroutine(DamageOverTime());
}

void AOEScript::OnTriggerExit(Collider& other) {
    // first_time stays false, so coming back in does not start the damage again.
    MobletEnemy* t = target.get();
    if (t && t->IsObject(other.gameObject()) && FightIsGoing() && cor.running()) StopCoroutine(cor);
}

void AOEScript::SetTarget(MobletEnemy* t, int multiple, float podkrutka) {
    target = t;
    // With 2 attack points and a factor of 1, damage grows from 1 to 1.2 to 1.44.
    StartDamage = AttackDamage(kBase, kGrowth, multiple, podkrutka);
}

bool AOEScript::FightIsGoing() const {
    const MobletEnemy* t = target.get();
    const BattleHooks* hooks = t ? t->hooks.get() : nullptr;
    // Missing hooks or an unset call count as a fight in progress.
    return !hooks || !hooks->fightIsGoing || hooks->fightIsGoing();
}

Routine AOEScript::DamageOverTime() {
    cor_is_start = true;
    for (;;) {
        if (MobletEnemy* t = target.get(); t && FightIsGoing()) {
            GameSound::At(Sfx::HitArea, t->transform().position());
            t->GetDamaged(StartDamage);
        }
        co_await WaitForSeconds(kHitSeconds);
    }
}

Routine AOEScript::LifeTime() {
    co_await WaitForSeconds(kLifeSeconds);
    Destroy(&gameObject());
}
