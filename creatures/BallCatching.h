// BallCatching.h -- the thrown ball of a catch rig: its three-second life and the catch roll on a hit.
#pragma once

#include "creatures/CatchingType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class AnimalAI;
class GameObject;
class Rigidbody;

class BallCatching : public Component {
public:
    static constexpr float kLife = 3.0f;   // seconds in flight before the ball returns

    CatchingType ct = CatchingType::in_world;
    Ref<AnimalAI> aAiCheck;                // the creature this rig catches
    Vector3 start_pos{0.0f, -0.2789996f, 0.7940001f};   // rest position in the rig
    float time_live = 0.0f;
    bool enabl = false;
    Ref<Rigidbody> rg;

    // What StopCatching takes apart.
    struct StopSet {
        Ref<GameObject> rig, cam_destr, ball_off_on;
    };

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override;

    // Also ends the catch on the target's side: a wild creature goes back to exploring; a
    // battle catch ends the fight through the summoned creature's last participant.
    StopSet GetStopGS();

private:
    void BattleHit(Collider& other);
};
