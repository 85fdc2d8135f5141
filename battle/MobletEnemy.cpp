// MobletEnemy.cpp -- the participant's forwarding, its end of a fight and the shrink-aways.
#include "battle/MobletEnemy.h"

#include "battle/BattleHooks.h"
#include "battle/BattleSphere.h"
#include "battle/Battled.h"
#include "platform/core/Core.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProgressBar.h"

// Passes calls on to the fighter on this object; without one they do nothing, or return zero or
// default stats. SetPlayerOpponent starts the fight, and Out_Battle ends it for either side,
// bringing back the creature's own object and reporting through hooks before this one is
// destroyed. Catched and StartScaleNONCatch instead shrink the object away in a coroutine and then
// tell the arena. Hooks and their entries are optional, so each is tested before its call.
void MobletEnemy::Awake() {
    if (!this_battle_script) this_battle_script = GetComponent<Battled>();
}

void MobletEnemy::GetDamaged(float damage) {
    if (Battled* f = fighter()) f->GetDamaged(damage);
}
void MobletEnemy::SetStan() {
    if (Battled* f = fighter()) f->SetStan();
}
void MobletEnemy::Zamedlen() {
    if (Battled* f = fighter()) f->FreezeSpeed();
}
// Calls the fighter's Exploison, not its method of the same name as this one.
void MobletEnemy::ExploseThisMoblet() {
    if (Battled* f = fighter()) f->Exploison();
}
void MobletEnemy::CanAttackMili(bool can) {
    if (Battled* f = fighter()) f->SetCAN_Attack(can);
}
void MobletEnemy::PlayerCast() {
    if (Battled* f = fighter()) f->Player_Cast();
}
void MobletEnemy::PlayerShield() {
    if (Battled* f = fighter()) f->Player_Shield();
}
void MobletEnemy::SetPlayer_Or_Bot(WhosBot who) {
    if (Battled* f = fighter()) f->wh = who;
}
void MobletEnemy::SetStats(const MobletStats& stats) {
    if (Battled* f = fighter()) f->stats = stats;
}
MobletStats MobletEnemy::GetStats() const {
    const Battled* f = fighter();
    return f ? f->stats : MobletStats();
}
float MobletEnemy::GetCurrentHP() const {
    Battled* f = fighter();
    return f ? f->GetHP() : 0.0f;
}
float MobletEnemy::GetMaxHP() const {
    const Battled* f = fighter();
    return f ? f->max_HP : 0.0f;
}
void MobletEnemy::SetStop(bool stop) {
    if (Battled* f = fighter()) f->stop_fight = stop;
}

void MobletEnemy::SetPlayerOpponent(GameObject* obj, ProgressBar* pbp) {
    // Kept even without a fighter, because Out_Battle reads the opponent's stats through it for
    // the awards.
    player = obj;
    Battled* f = fighter();
    if (!f) return;
    f->SetOpponent(obj);
    f->SetPBP(pbp);
    // Enabled after the opponent and bar are set, so a fighter that was disabled until now has
    // both in its first frame.
    f->SetEnabled(true);
    if (hooks && hooks->RegisterFighter) hooks->RegisterFighter(&transform());
}

void MobletEnemy::SetPBP(ProgressBar* pbp, Image* portrait_image) {
    if (Battled* f = fighter()) f->SetPBP(pbp);
    if (portrait_image) portrait_image->sprite = portrait;
    if (pbp) pbp->SetPortrait(portrait);
}

void MobletEnemy::FightEnd() {
    if (hooks && hooks->FightEnd) hooks->FightEnd();
}

void MobletEnemy::StopCatch() {
    if (BattleSphere* arena = bs.get()) arena->Stop_Catch();
}

void MobletEnemy::Out_Battle(bool lose) {
    const Battled* f = fighter();
    // Without a fighter the participant counts as the player's, so no awards are generated for it.
    const bool players_side = !f || f->wh != WhosBot::enemys;
    GameObject* parent = moblet_parent.get();
    const Vector3 here = transform().position();
    if (players_side) {
        if (parent) {
            // Moved before it is activated, so the creature reappears where the fight left it.
            parent->transform().SetPosition(here);
            parent->SetActive(true);
        }
        if (lose) {
            if (hooks && hooks->VanishSummoned) hooks->VanishSummoned(parent);
        } else if (hooks && hooks->ClearOkoloPlayer) {
            hooks->ClearOkoloPlayer();
        }
    } else if (lose) {
        if (parent) parent->SetActive(true);
        if (hooks && hooks->GenerateAwardsForBattle) {
            const MobletEnemy* other = player ? player->GetComponent<MobletEnemy>() : nullptr;
            // The loser's stat sum goes first, then the winner's, which is 0 when the opponent or
            // its participant is gone.
            hooks->GenerateAwardsForBattle(GetStats().GetSummStats(), other ? other->GetStats().GetSummStats() : 0);
        }
        if (hooks && hooks->MobletDeath) hooks->MobletDeath(parent);
    } else {
        if (parent) parent->transform().SetPosition(here);
        if (hooks && hooks->MobletWin) hooks->MobletWin(parent);
        if (parent) parent->SetActive(true);
    }
    FightEnd();
    Destroy(&gameObject());
}

void MobletEnemy::Catched(GameObject* balls, GameObject* camera) {
    // A catch during a running shrink is ignored; a second routine would shrink the object at
    // double speed and report it caught twice.
    if (scale_go) return;
    StartCoroutine(scaleTR(balls, camera));
}

void MobletEnemy::StartScaleNONCatch(GameObject* camera) { StartCoroutine(scaleLoseNONCatch(camera)); }

// Takes an equal amount off all three axes but tests x alone. From scale 1 down to 0.2 is 0.8 /
// 0.4, about 2 s; the last step may end slightly below the goal, and an object already that small
// returns at once.
Routine MobletEnemy::ShrinkTo(float scale) {
    while (transform().localScale().x > scale) {
        const float d = kShrinkPerSecond * Time::deltaTime;
        transform().SetLocalScale(transform().localScale() - Vector3(d, d, d));
        co_await WaitForSeconds(0.01);
    }
}

Routine MobletEnemy::scaleTR(Ref<GameObject> balls, Ref<GameObject> camera) {
    Ref<GameObject> effect;
    if (const Prefab* p = sparcles_scale.get())
        effect = Instantiate(*p, transform().position(), Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    scale_go = true;
    co_await ShrinkTo(kCaughtScale);
    if (hooks && hooks->Caught) hooks->Caught(*this);
    // The wait lasts many frames, so the objects are held as Refs and looked up again here in case
    // one has gone meanwhile.
    if (GameObject* b = balls.get()) Destroy(b);
    if (GameObject* c = camera.get()) Destroy(c);
    if (GameObject* e = effect.get()) Destroy(e);
    if (BattleSphere* arena = bs.get()) arena->BotDeath();
}

Routine MobletEnemy::scaleLoseNONCatch(Ref<GameObject> camera) {
    Ref<GameObject> effect;
    if (const Prefab* p = sparcles_scale.get())
        effect = Instantiate(*p, transform().position(), Quaternion::Euler(-90.0f, 0.0f, 0.0f), &transform());
    // Also makes Catched refuse a creature that is already shrinking after its defeat.
    scale_go = true;
    co_await ShrinkTo(kBeatenScale);
    FightEnd();
    if (GameObject* c = camera.get()) Destroy(c);
    if (GameObject* e = effect.get()) Destroy(e);
    if (BattleSphere* arena = bs.get()) arena->BotDeath();
    // Switched off rather than destroyed, and last, once the hooks and arena have been told.
    gameObject().SetActive(false);
}
