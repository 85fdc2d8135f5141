// MilliAttackCollider.cpp -- the reach trigger's reports.
#include "battle/MilliAttackCollider.h"

#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

// Turns contact with enemy_opponent's object into its permission to strike: granted again on each
// stay report, withdrawn on exit. Other colliders are ignored, as is everything before
// InitializePE.
void MilliAttackCollider::OnTriggerStay(Collider& other) {
    MobletEnemy* b = enemy_opponent.get();
    if (b && b->IsObject(other.gameObject())) b->CanAttackMili(true);
}

void MilliAttackCollider::OnTriggerExit(Collider& other) {
    MobletEnemy* b = enemy_opponent.get();
    if (b && b->IsObject(other.gameObject())) b->CanAttackMili(false);
}
