// MiliAttackCheck.h -- the melee strike box: on for 0.2 s, hits its target once per strike.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BoxCollider;
class MobletEnemy;

// The box is expected to start disabled; a target already inside when it is switched on is hit
// at the enter the next physics step reports.
class MiliAttackCheck : public Component {
public:
    static constexpr float kBase = 7.7f;
    static constexpr float kGrowth = 20.0f;
    static constexpr float kOnSeconds = 0.2f;

    Ref<BoxCollider> bc;
    Ref<MobletEnemy> pe;
    float StartDamage = kBase;

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    void Initialize(MobletEnemy* target, int dav, float podkrutka);
    void Attack();

private:
    Routine SwitchOff();
    Coroutine off_;
};
