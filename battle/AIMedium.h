// AIMedium.h -- the cone fighter: a cone that grows stronger, a one-hit shield, a stunning area.
#pragma once

#include "battle/Battled.h"

class ConusAttack;
class GameObject;
class ParticleSystem;

class AIMedium : public Battled {
public:
    bool kd_on_shield = false;
    Ref<ConusAttack> conus_Check;
    Ref<ParticleSystem> ps_shield;
    Ref<ParticleSystem> ps_conus;

    void Awake() override;

    // The cone clip's event: the cone trigger on.
    void Medium_Attack_Start();
    void Use_shield();
    void ShieldOff();

protected:
    float HpGrowthPercent() const override { return 20.0f; }
    float SpeedGrowthPercent() const override { return 30.0f; }
    float AoeBase() const override { return 13.0f; }
    float AoeR() const override { return 30.0f; }
    void InitAttacksBeforeMAC() override;
    void StartUpLast() override;
    void PursueStep() override;
    void AttackStep() override;
    void DecidedCleanUpFirst() override;
    void DecidedCleanUpLast() override;
    void OnStanned() override;
    void FleeFrame() override;
    void OnMoveInput(Vector3 dir) override;
    bool ShieldAbsorbs() override;
    bool AoeAtCurrentPlace() override;
    void InitAoeEffect(GameObject& effect) override;

private:
    Routine kd_on_shield_COR();
    // "Attack" cleared, the cone off and its particles stopped.
    void ConeOff();
    bool AttackFlag() const;
};
