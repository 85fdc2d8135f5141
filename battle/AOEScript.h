// AOEScript.h -- the melee kind's area: one slow, then damage every 1.2 s while the target stays.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Describes a short-lived trigger area that is bound to one opponent by SetTarget and keeps its
// own slow, damage and lifetime state.
class MobletEnemy;

class AOEScript : public Component {
public:
    static constexpr float kBase = 1.0f;
    static constexpr float kGrowth = 20.0f;
    static constexpr float kLifeSeconds = 8.0f;
    static constexpr float kHitSeconds = 1.2f;

    Ref<MobletEnemy> target;
    bool first_time = true;
    // Stays true once damage has begun, even after cor is stopped.
    bool cor_is_start = false;
    Coroutine cor;
    // Holds the ungrown base until SetTarget computes the scaled value.
    float StartDamage = kBase;

    void Awake() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetTarget(MobletEnemy* t, int multiple, float podkrutka);

private:
    bool FightIsGoing() const;
    Routine DamageOverTime();
    Routine LifeTime();
};
