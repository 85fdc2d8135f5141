// BattleSphere.h -- the arena: a spherical trigger around a fight that carries out its endings.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;
class MobletEnemy;
class ProgressBar;

// Ends the fight when either fighter leaves it and destroys fireballs that leave it. Once a
// fighter has lost, leaves no longer end the fight (a loser still flying from a knock-back must
// not end it a second time with nobody winning), and only the first ending is carried out.
class BattleSphere : public Component {
public:
    Ref<GameObject> player;
    Ref<GameObject> enemy;

    void OnTriggerExit(Collider& other) override;

    void Initialise(GameObject* player_fighter, MobletEnemy* enemy_pe, ProgressBar* pbp_enemy);
    void Stop_Catch();
    void BotDeath();
    void Player_Death();
    void Dest();

    // Whether an ending has been carried out.
    bool ended() const { return ended_; }

private:
    MobletEnemy* Participant(const Ref<GameObject>& g) const;
    bool FightDecided() const;
    // Out_Battle on each side whose object still exists (opponent first), then the arena goes.
    void End(bool enemy_lose, bool player_lose);
    bool ended_ = false;
};
