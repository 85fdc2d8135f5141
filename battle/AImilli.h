// AImilli.h -- the melee fighter: strikes, charges and lays a slowing area.
#pragma once

#include "battle/Battled.h"

class GameObject;
class MiliAttackCheck;
class ParticleSystem;

class AImilli : public Battled {
public:
    static constexpr float kChargeCooldownSeconds = 15.0f;
    static constexpr float kChargePathLength = 10.0f;
    static constexpr float kChargeMinDistance = 5.0f;

    bool charged = false;
    bool kd_on_charg = false;
    bool use_Mili_Attack = false;
    Ref<ParticleSystem> claws;
    Ref<MiliAttackCheck> maCheck;
    // Origin and direction of the charge path test.
    Ref<Transform> Ray;
    Ref<GameObject> trails;

    void Awake() override;

    // The strike frame of the "Attack" clip.
    void Attack();

protected:
    float HpGrowthPercent() const override { return 30.0f * podkrutka; }
    float SpeedGrowthPercent() const override { return 10.0f; }
    float AoeBase() const override { return 13.0f; }
    float AoeR() const override { return 10.0f; }
    void InitAttacksAfterMAC() override;
    void StartUpFirst() override { is_shielded = false; }
    void StartUpLast() override;
    void PursueStep() override;
    void AttackStep() override;
    void ClearAttackFlags() override;
    bool AoeAtCurrentPlace() override;
    void InitAoeEffect(GameObject& effect) override;

private:
    Routine Charge();
    Routine chargeOnKD();
    void ShowTrails(bool on);
};
