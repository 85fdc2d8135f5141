// BattleSphere.cpp -- the arena's leave reaction and its endings.
#include "battle/BattleSphere.h"

#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

// Watches what leaves the arena and turns the first deciding event into a single ending. Leaves
// and the named endings all go through End, which tells each remaining participant whether it lost
// and then destroys the arena. Initialise must have set the two fighters for a leave to be
// recognised.
void BattleSphere::OnTriggerExit(Collider& other) {
    GameObject& g = other.gameObject();
    if (g.CompareTag("FireBall")) {
        Destroy(&g);
        return;
    }
    if (&g != player.get() && &g != enemy.get()) return;
    if (ended_ || FightDecided()) return;
    End(false, false);
}

void BattleSphere::Initialise(GameObject* player_fighter, MobletEnemy* enemy_pe, ProgressBar* pbp_enemy) {
    player = player_fighter;
    enemy = enemy_pe ? &enemy_pe->gameObject() : nullptr;
    if (enemy_pe) enemy_pe->SetPlayerOpponent(player_fighter, pbp_enemy);
}

void BattleSphere::Stop_Catch() { End(true, false); }
void BattleSphere::BotDeath() { End(true, false); }
void BattleSphere::Player_Death() { End(false, true); }

void BattleSphere::Dest() { Destroy(&gameObject()); }

MobletEnemy* BattleSphere::Participant(const Ref<GameObject>& g) const {
    GameObject* obj = g.get();
    // An object already marked for destruction counts as gone, so it gets no Out_Battle call.
    return obj && !obj->destroyPending() ? obj->GetComponent<MobletEnemy>() : nullptr;
}

bool BattleSphere::FightDecided() const {
    for (const Ref<GameObject>* g : {&player, &enemy}) {
        const MobletEnemy* p = Participant(*g);
        const Battled* f = p ? p->fighter() : nullptr;
        if (f && f->lose) return true;
    }
    return false;
}

void BattleSphere::End(bool enemy_lose, bool player_lose) {
    if (ended_) return;
    // Raised before the Out_Battle calls, so that an ending requested from inside one of them
    // returns at once.
    ended_ = true;
    if (MobletEnemy* e = Participant(enemy)) e->Out_Battle(enemy_lose);
    if (MobletEnemy* p = Participant(player)) p->Out_Battle(player_lose);
    Dest();
}
