// StannedAOE.cpp -- the stunning blast.
#include "battle/StannedAOE.h"

#include "audio/GameSound.h"
#include "platform/core/Transform.h"
#include "battle/BattleGrowth.h"
#include "battle/MobletEnemy.h"

void StannedAOE::SetKogo(MobletEnemy* kogo, int multy, float podkrutka) {
    target = kogo;
    StartDamage = AttackDamage(kBase, kGrowth, multy, podkrutka);
}

// The stun first: against a raised shield it only drops the shield, and the damage then hits in
// full.
void StannedAOE::Hit(MobletEnemy& t) {
    GameSound::At(Sfx::Stun, t.transform().position());
    t.SetStan();
    t.GetDamaged(StartDamage);
}
