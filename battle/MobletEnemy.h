// MobletEnemy.h -- the battle participant: a fighter's face to the effects, the arena and the game.
#pragma once

#include <memory>

#include "battle/StateEnemy.h"
#include "creatures/MobletStats.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"

class BattleSphere;
class Battled;
class GameObject;
class Image;
class ProgressBar;
class Sprite;
struct BattleHooks;

class MobletEnemy : public Component {
public:
    // Both shrink-aways run at this many scale units per second of game time.
    static constexpr float kShrinkPerSecond = 0.4f;
    static constexpr float kCaughtScale = 0.2f;
    static constexpr float kBeatenScale = 0.1f;

    Ref<Battled> this_battle_script;
    Ref<GameObject> moblet_parent;
    std::shared_ptr<Sprite> portrait;
    Ref<GameObject> player;
    bool scale_go = false;
    PrefabRef sparcles_scale;
    // Stands for the bag: every call out of the fight (player controller, roster, bot, summoned
    // creature, world generator) goes through it.
    std::shared_ptr<const BattleHooks> hooks;
    Ref<BattleSphere> bs;

    void Awake() override;

    void GetDamaged(float damage);
    void SetStan();
    void Zamedlen();
    void ExploseThisMoblet();
    void CanAttackMili(bool can);
    void PlayerCast();
    void PlayerShield();
    void SetPlayer_Or_Bot(WhosBot who);
    void SetStats(const MobletStats& stats);
    MobletStats GetStats() const;
    float GetCurrentHP() const;
    float GetMaxHP() const;
    void SetStop(bool stop);
    void SetPlayerOpponent(GameObject* obj, ProgressBar* pbp);
    void SetPBP(ProgressBar* pbp, Image* portrait_image);
    void FightEnd();
    void StopCatch();
    void Out_Battle(bool lose);
    void Catched(GameObject* balls, GameObject* camera);
    void StartScaleNONCatch(GameObject* camera);

    // Whether `g` is this participant's own object (the one effects and triggers match).
    bool IsObject(const GameObject& g) const { return &g == &gameObject(); }
    Battled* fighter() const { return this_battle_script.get(); }

private:
    Routine scaleTR(Ref<GameObject> balls, Ref<GameObject> camera);
    Routine scaleLoseNONCatch(Ref<GameObject> camera);
    // One shrink step loop down to `scale` (x component).
    Routine ShrinkTo(float scale);
};
