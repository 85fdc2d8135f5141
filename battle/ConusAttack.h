// ConusAttack.h -- the cone: hits that grow while the target stays in it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BoxCollider;
class MobletEnemy;

// Counts physics steps of continuous contact from start_delay; each new whole 60 is a hit of
// tier × startDamage (at most 4 ×). Leaving, or the cone going off, starts the count again.
class ConusAttack : public Component {
public:
    static constexpr float kBase = 4.0f;
    static constexpr float kGrowth = 10.0f;
    static constexpr float kStartDelay = 15.0f;
    static constexpr float kDelayGrowth = 30.0f;
    static constexpr float kStepsPerTier = 60.0f;
    static constexpr int kMaxTier = 4;

    Ref<BoxCollider> bc;
    float multiple_damage = 0.0f;
    float time_in = 0.0f;
    bool no_block = false;
    Ref<MobletEnemy> target;
    float start_delay = kStartDelay;
    float startDamage = kBase;

    void Awake() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Initialize(MobletEnemy* pe, int multipl, int speed, float podkrutka);
    void Attack(bool enab);
    bool isOn() const;

private:
    void ResetCount();
};
