// TestExplose.cpp -- the knock-back blast.
#include "battle/TestExplose.h"

#include "battle/BattleGrowth.h"
#include "battle/MobletEnemy.h"

void TestExplose::Initialize(MobletEnemy* t, int multiple, float podkrutka) {
    pe = t;
    damage = AttackDamage(kBase, kGrowth, multiple, podkrutka);
}

void TestExplose::Hit(MobletEnemy& t) {
    t.ExploseThisMoblet();
    t.GetDamaged(damage);
}
