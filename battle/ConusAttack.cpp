// ConusAttack.cpp -- the cone's tick counter and its hit ladder.
#include "battle/ConusAttack.h"

#include <cmath>

#include "audio/GameSound.h"
#include "battle/BattleGrowth.h"
#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/BoxCollider.h"

// Counts trigger contact into growing hits. Awake leaves the box off, Initialize sets the damage,
// the starting count and the target, and Attack switches the box. While the box is on and no_block
// holds, OnTriggerStay adds one per call; a blocked step pauses the count without clearing it.
void ConusAttack::Awake() {
    bc = GetComponent<BoxCollider>();
    no_block = false;
    multiple_damage = 0.0f;
    if (BoxCollider* box = bc.get()) box->SetEnabled(false);
}

void ConusAttack::OnTriggerStay(Collider& other) {
    MobletEnemy* t = target.get();
    if (!t || !t->IsObject(other.gameObject()) || !isOn() || !no_block) return;
    time_in = time_in + 1.0f;
    const float tier = std::floor(time_in / kStepsPerTier);
    // multiple_damage remembers the last tier paid, so a tier hits once, not on each of its 60
    // steps. With start_delay 15, the 45th step reaches 60 and hits for 1 ×, the 105th for 2 ×;
    // tier 5 and later still hit, at 4 ×.
    if (tier >= 1.0f && tier != multiple_damage) {
        multiple_damage = tier;
        const float factor = tier < static_cast<float>(kMaxTier) ? tier : static_cast<float>(kMaxTier);
        GameSound::At(Sfx::HitCone, t->transform().position());
        t->GetDamaged(factor * startDamage);
    }
}

void ConusAttack::OnTriggerExit(Collider& other) {
    MobletEnemy* t = target.get();
    if (t && t->IsObject(other.gameObject())) ResetCount();
}

void ConusAttack::Initialize(MobletEnemy* pe, int multipl, int speed, float podkrutka) {
    startDamage = AttackDamage(kBase, kGrowth, multipl, podkrutka);
    start_delay = AttackDamage(kStartDelay, kDelayGrowth, speed, podkrutka);
    time_in = start_delay;
    target = pe;
}

void ConusAttack::Attack(bool enab) {
    if (BoxCollider* box = bc.get()) box->SetEnabled(enab);
    if (!enab) ResetCount();
}

bool ConusAttack::isOn() const {
    const BoxCollider* box = bc.get();
    return box && box->enabled();
}

void ConusAttack::ResetCount() {
    time_in = start_delay;
    multiple_damage = 0.0f;
}
