// AIRange.h -- the ranged fighter: keeps its distance, strafes, throws fireballs, knocks back.
#pragma once

#include "battle/Battled.h"
#include "battle/DistanceData.h"

class GameObject;

class AIRange : public Battled {
public:
    static constexpr float kReach = 13.0f;
    static constexpr float kTooClose = 3.0f;
    static constexpr float kCentreRadius = 24.0f;
    static constexpr float kSideSwitchSeconds = 10.0f;
    static constexpr float kWalkBackSeconds = 2.0f;

    Ref<Transform> gm_check_angle;
    Vector3 dir_pursue = Vector3(0.0f, 0.0f, -1.0f);
    bool fireball_cast = false;
    PrefabRef fireball_template;
    bool cor_forward = false;
    Ref<GameObject> last_fireball;

    void Awake() override;

    DistanceData CanAttack();
    // The "Attack" clip's throw frame and its end.
    void FireBallInst();
    void FireBallAttackEnd() { fireball_cast = false; }

protected:
    float HpGrowthPercent() const override { return 10.0f * podkrutka; }
    float SpeedGrowthPercent() const override { return 20.0f; }
    float AoeBase() const override { return 14.0f; }
    float AoeR() const override { return 20.0f; }
    void StartUpFirst() override;
    void StartUpLast() override;
    void PursueStep() override;
    void AttackStep() override;
    void DecidedCleanUpLast() override;
    void ClearAttackFlags() override;
    bool AoeAtCurrentPlace() override;
    void InitAoeEffect(GameObject& effect) override;

private:
    // Begins the area attack when the opponent is nearer than `range`, level enough and
    // unshielded.
    void AreaCheck(const DistanceData& d, float range);
    // While an area attack is being made: faces the opponent and holds still (true).
    bool HoldForArea();
    Routine Changle_left_right();
    Routine MoveForward();
};
