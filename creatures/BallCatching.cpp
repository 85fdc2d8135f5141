// BallCatching.cpp -- the ball's life in flight and what a hit on the target does.
#include "creatures/BallCatching.h"

#include "audio/GameSound.h"
#include "battle/Battled.h"
#include "battle/MobletEnemy.h"
#include "creatures/AnimalAI.h"
#include "creatures/MobletPlayer.h"
#include "creatures/PlayerAI.h"
#include "creatures/CatchOdds.h"
#include "creatures/CatchingCam.h"
#include "creatures/Serial.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void BallCatching::Awake() { rg = GetComponent<Rigidbody>(); }

void BallCatching::OnEnable() {
    transform().SetLocalPosition(start_pos);
    time_live = 0.0f;
    enabl = true;
}

void BallCatching::Update() {
    if (!enabl) return;
    time_live += Time::deltaTime;
    if (time_live > kLife) gameObject().SetActive(false);
}

void BallCatching::OnTriggerEnter(Collider& other) {
    if (ct == CatchingType::battle) {
        BattleHit(other);
        return;
    }
    // Only a wild catch rolls here; a ball in flight hits once, then is put away.
    // A creature's meeting sphere is a trigger too; only its body's volume is struck.
    if (ct != CatchingType::in_world || !enabl || other.isTrigger) return;
    AnimalAI* target = other.GetComponentInParent<AnimalAI>();
    if (!target || target != aAiCheck.get() || target->caughtStarted()) return;
    Serial serial;
    const bool first = serial.is_FirstTime();
    const bool roll = CatchOdds::Roll(first, target->evolve);
    // A name outside the nine is never catchable, not even on the sure first catch.
    const bool catchable = serial.CatchThisCritter(target->nameMoblet);
    GameSound::At(Sfx::BallHit, transform().position());
    // A miss of the roll (or a species the player has) breaks free: the failure sting; a caught
    // creature's success sting comes when it has shrunk into the ball.
    if (!roll || !catchable) GameSound::Ui(Sfx::CatchFailure);
    if (roll && !catchable) return;   // the player has this species: the hit does nothing
    if (target->sparcles) Instantiate(*target->sparcles, transform().position(), Quaternion::identity());
    GameObject* rig = transform().parent() ? &transform().parent()->gameObject() : nullptr;
    CatchingCam* screen = rig ? rig->GetComponent<CatchingCam>() : nullptr;
    if (roll) {
        // The rig takes no more throws and this ball no more hits: a bounce into the creature
        // started a second catch of it.
        if (screen) screen->EndThrows();
        target->StartCaught(rig, screen ? screen->cam_destr : Ref<GameObject>());
    }
    gameObject().SetActive(false);
}

void BallCatching::OnDisable() {
    if (rg) rg->Sleep();
    transform().SetLocalPosition(start_pos);
    enabl = false;
}

BallCatching::StopSet BallCatching::GetStopGS() {
    StopSet set;
    GameObject* rig = transform().parent() ? &transform().parent()->gameObject() : nullptr;
    set.rig = rig;
    if (CatchingCam* screen = rig ? rig->GetComponent<CatchingCam>() : nullptr) {
        set.cam_destr = screen->cam_destr;
        set.ball_off_on = screen->ball_off_on;
    }
    if (ct == CatchingType::in_world && aAiCheck) aAiCheck->lT = lifeTime::exploring;
    if (ct == CatchingType::battle)
        if (GameObject* summoned = PlayerAI::moblet_player.get())
            if (auto* mp = summoned->GetComponent<MobletPlayer>(); mp && mp->pe_last) mp->pe_last->StopCatch();
    return set;
}

// A beaten bot creature is caught by any hit on its body.
void BallCatching::BattleHit(Collider& other) {
    if (!enabl || other.isTrigger) return;
    MobletEnemy* pe = other.GetComponentInParent<MobletEnemy>();
    const Battled* f = pe ? pe->fighter() : nullptr;
    if (!f || f->wh != WhosBot::enemys || pe->scale_go) return;
    GameObject* rig = transform().parent() ? &transform().parent()->gameObject() : nullptr;
    CatchingCam* screen = rig ? rig->GetComponent<CatchingCam>() : nullptr;
    if (screen) screen->EndThrows();
    GameSound::At(Sfx::BallHit, transform().position());
    GameSound::Ui(Sfx::CatchSuccess);   // a beaten creature is always caught
    pe->Catched(rig, screen ? screen->cam_destr.get() : nullptr);
    gameObject().SetActive(false);
}
