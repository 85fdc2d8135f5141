// MilliAttackCollider.h -- a fighter's reach trigger: tells the opponent whether it is in reach.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class MobletEnemy;

// A trigger around fighter A whose enemy_opponent is B's participant: while B's object is inside,
// B may attack A.
class MilliAttackCollider : public Component {
public:
    Ref<MobletEnemy> enemy_opponent;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void InitializePE(MobletEnemy* pe) { enemy_opponent = pe; }
};
