// FireBall.h -- the ranged kind's projectile: flies straight, stopped by blocks and its target.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class CharacterCollider;
class Map;
class MobletEnemy;
class Rigidbody;

// Tests blocks on every 10th frame only: at the 0.01 s frame it moves speed / 10 units between
// tests, so a template speed of at most kMaxSpeed cannot pass a one-block wall unseen.
class FireBall : public Component {
public:
    static constexpr float kBase = 9.0f;
    static constexpr float kGrowth = 30.0f;
    static constexpr float kLifeSeconds = 5.0f;
    static constexpr int kBlockTestFrames = 10;
    static constexpr float kMaxSpeed = 8.0f;

    Ref<Map> map;
    Ref<CharacterCollider> collider_this;
    Ref<Rigidbody> rg;
    float speed = 6.0f;   // template, units per second
    float damage = kBase;
    PrefabRef destr_gm;
    Ref<MobletEnemy> pe_target;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Initialize(MobletEnemy* target, int mutlipl, float podkrutka);

private:
    void Impact();
    Routine LifeTime();
    bool done_ = false;
};
