// StannedAOE.h -- the cone kind's area: a delayed blast that stuns, then damages.
#pragma once

#include "battle/DelayedBlast.h"

class StannedAOE : public DelayedBlast {
public:
    static constexpr float kBase = 7.0f;
    static constexpr float kGrowth = 10.0f;

    Ref<MobletEnemy> target;
    float StartDamage = kBase;

    void SetKogo(MobletEnemy* kogo, int multy, float podkrutka);

protected:
    MobletEnemy* Target() const override { return target.get(); }
    void Hit(MobletEnemy& t) override;
};
