// TestExplose.h -- the ranged kind's area: a delayed blast that knocks back, then damages.
#pragma once

#include "battle/DelayedBlast.h"

class TestExplose : public DelayedBlast {
public:
    static constexpr float kBase = 9.0f;
    static constexpr float kGrowth = 30.0f;

    Ref<MobletEnemy> pe;
    float damage = kBase;

    void Initialize(MobletEnemy* t, int multiple, float podkrutka);

protected:
    MobletEnemy* Target() const override { return pe.get(); }
    void Hit(MobletEnemy& t) override;
};
