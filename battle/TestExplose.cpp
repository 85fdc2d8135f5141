// TestExplose.cpp -- the knock-back blast.
#include "battle/TestExplose.h"

#include "audio/GameSound.h"
#include "platform/core/Transform.h"
#include "battle/BattleGrowth.h"
#include "battle/MobletEnemy.h"

void TestExplose::Initialize(MobletEnemy* t, int multiple, float podkrutka) {
    pe = t;
    // The amount is fixed here, before the blast lands; Hit only reads it.
    damage = AttackDamage(kBase, kGrowth, multiple, podkrutka);
}

void TestExplose::Hit(MobletEnemy& t) {
    // The position is read before the knock-back and the damage act on the creature.
    GameSound::At(Sfx::HitArea, t.transform().position());
    t.ExploseThisMoblet();
    t.GetDamaged(damage);
}
