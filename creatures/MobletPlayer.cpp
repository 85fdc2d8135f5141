// MobletPlayer.cpp -- the summoned creature's routines, its following step and the fight set-up.
#include "creatures/MobletPlayer.h"

#include <cmath>

#include "battle/BattleSphere.h"
#include "battle/MobletEnemy.h"
#include "creatures/PlayerAI.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "world/Map.h"

namespace {
// The column whose cell holds the point: cells are centred on integer coordinates.
int Column(float v) { return static_cast<int>(std::floor(v + 0.5f)); }
}  // namespace

void MobletPlayer::ResetShared() {
    okolo_player = false;
    moblet_Is_ready = false;
}

void MobletPlayer::Awake() {
    anima = GetComponentInChildren<Animator>(true);
    motor = GetComponent<CharacterMotor>();
}

void MobletPlayer::Start() {
    // Starts at zero size and lets scale_Start grow the creature; moblet_Is_ready stays false
    // until that is done.
    transform().SetLocalScale(Vector3::zero());
    moblet_Is_ready = false;
    SetOkolo(true);
    okolo_player = false;
    PlayerAI::moblet_player = &gameObject();
    PlayerAI* controller = player ? player->GetComponent<PlayerAI>() : FindObjectOfType<PlayerAI>(true);
    if (controller && controller->playerMobletImage) controller->playerMobletImage->sprite = sprite_of_moblet;

    posle_prizhka = false;
    test_pos = 0;
    // The whole-number position from which the first stuck test in TargetMove_Player measures.
    pos_x = static_cast<int>(transform().position().x);
    pos_z = static_cast<int>(transform().position().z);
    TargetMove_Player();
    MakeAura();
    StartCoroutine(scale_Start());
    // Cancels the forward input that TargetMove_Player set above, so the creature stands while it
    // grows.
    Move(Vector3::zero());
}

void MobletPlayer::MakeAura() {
    // Removing the previous aura first keeps at most one per creature.
    if (aura_destro) Destroy(aura_destro.get());
    if (Aura) aura_destro = Instantiate(*Aura, transform().position(), Quaternion::Euler(-90.0f, 0.0f, 0.0f));
}

void MobletPlayer::SetOkolo(bool near) {
    if (Animator* a = anima.get()) a->SetBool("Okolo", near);
}

Routine MobletPlayer::scale_Start() {
    moblet_Is_ready = false;
    // The step limit ends the loop even if deltaTime stays near zero.
    for (int step = 0; step < kMaxScaleSteps && transform().localScale().x < start_scale_; ++step) {
        Move(Vector3::zero());
        const float by = kGrowPerSecond * Time::deltaTime;
        transform().SetLocalScale(transform().localScale() + Vector3(by, by, by));
        // Makes Update treat the creature as already beside the player, so it stands still instead
        // of following.
        okolo_player = true;
        SetOkolo(true);
        co_await WaitForSeconds(kStepSeconds);
    }
    okolo_player = false;
    // Sets the exact size, whether the last step overshot or the step limit cut the growth short.
    transform().SetLocalScale(Vector3::one() * start_scale_);
    if (aura_destro) Destroy(aura_destro.get());
    moblet_Is_ready = true;
}

void MobletPlayer::Update() {
    if (CharacterMotor* m = motor.get()) {
        // Jump counts as pressed until kJumpHold after jumpPressedTime. A time set in the future
        // gives a negative difference, so the press begins at once and lasts that much longer.
        m->inputJump = Time::time - jumpPressedTime <= kJumpHold;
        m->holdingInputJump = Input::GetButton("Jump");
    }
    if (vanishing_) return;
    // Carries out an evolution that was put off while the creature was hidden, once it is active
    // and fully grown.
    if (evolve_pending_ && moblet_Is_ready) {
        Evolve_This_Moblet();
        return;
    }
    if (!okolo_player) {
        TargetMove_Player();
        return;
    }
    SetOkolo(true);
    if (player) {
        const Vector3 p = player->transform().position();
        vc_player = Vector3(p.x, transform().position().y, p.z);
    }
    if (Time::frameCount % kLookEvery == 0 && (vc_player - transform().position()).sqrMagnitude() > 1e-8f)
        transform().LookAt(vc_player);
    Move(Vector3::zero());
}

// One frame of following: faces the player, teleports when left too far behind, walks forward, and
// jumps when it seems stuck.
void MobletPlayer::TargetMove_Player() {
    SetOkolo(false);
    ++test_pos;
    if (!player) return;
    const Vector3 p = player->transform().position();
    const Vector3 here = transform().position();
    vc_player = Vector3(p.x, here.y, p.z);
    if (Time::frameCount % kLookEvery == 0) {
        const Vector3 flat(here.x - p.x, 0.0f, here.z - p.z);
        if (flat.magnitude() > kTeleportDistance) Teleport();
        // The position is read again because Teleport may just have changed it.
        if ((vc_player - transform().position()).sqrMagnitude() > 1e-8f) transform().LookAt(vc_player);
    }
    // For the one frame after a stuck test asked for a jump no new direction is set, so the motor
    // keeps the last one.
    if (!posle_prizhka) Move(transform().forward());
    posle_prizhka = false;
    if (test_pos >= kStuckTestFrames) {
        const Vector3 now = transform().position();
        // One unchanged whole-number axis is enough to ask for a jump: going from (4.2, 7.9) to
        // (6.1, 7.3) keeps z at 7 and counts.
        if (static_cast<int>(now.x) == pos_x || static_cast<int>(now.z) == pos_z) {
            jumpPressedTime = Time::time + kStuckJumpAhead;
            posle_prizhka = true;
        } else {
            // Puts the press far in the past, which releases the jump input.
            jumpPressedTime = -100.0f;
        }
        pos_x = static_cast<int>(now.x);
        pos_z = static_cast<int>(now.z);
        test_pos = 0;
    }
}

void MobletPlayer::Teleport() {
    if (!player || !map) return;
    const Vector3 p = player->transform().position();
    const Vector2 d = Random::insideUnitCircle() * kTeleportRadius;
    const float x = p.x + d.x, z = p.z + d.y;
    // The ground is looked up in the column around the point: x = 7.6 falls in column 8. A height
    // of 0 is taken as no ground, and the creature stays put until a later look frame tries again.
    const int m = map->GetMaxY(Column(x), Column(z));
    if (m == 0) return;
    transform().SetPosition(Vector3(x, static_cast<float>(m) + 0.5f, z));
}

void MobletPlayer::Move(Vector3 dir) {
    if (CharacterMotor* m = motor.get()) m->inputMoveDirection = Vector3::ClampMagnitude(dir, 1.0f);
}

void MobletPlayer::OnTriggerEnter(Collider& other) {
    // A creature still growing, or already on its way out, ignores the ball and does not use it
    // up.
    if (!moblet_Is_ready || vanishing_ || !other.CompareTag("TikkitBall")) return;
    GameObject& ball = other.gameObject();
    if (sparcles) Instantiate(*sparcles, ball.transform().position(), Quaternion::identity());
    Destroy(&ball);
    MakeAura();
    scaleTR();
}

void MobletPlayer::OnDisable() {
    SetOkolo(true);
    Move(Vector3::zero());
}

void MobletPlayer::OnEnable() {}

void MobletPlayer::die() { scaleTR(); }

// Both a ball hit and die come here; the flag lets only the first start the routine, and it also
// stops Update from following.
void MobletPlayer::scaleTR() {
    if (vanishing_) return;
    vanishing_ = true;
    StartCoroutine(Vanish());
}

// Shrinks to a fifth of the size it had on entry. The step is a share of that size, so a large
// creature takes as long as a small one. Vanish and Evolve both wait for this before destroying
// the object.
Routine MobletPlayer::Shrink() {
    moblet_Is_ready = false;
    const float s = transform().localScale().x;
    for (int step = 0; step < kMaxScaleSteps && transform().localScale().x > s / 5.0f; ++step) {
        Move(Vector3::zero());
        const float by = s * kShrinkFactor * Time::deltaTime;
        transform().SetLocalScale(transform().localScale() - Vector3(by, by, by));
        okolo_player = true;
        SetOkolo(true);
        co_await WaitForSeconds(kStepSeconds);
    }
}

Routine MobletPlayer::Vanish() {
    co_await Shrink();
    // Cleared only if it still names this creature, so one summoned in the meantime is not lost.
    if (PlayerAI::moblet_player.get() == &gameObject()) PlayerAI::moblet_player.reset();
    okolo_player = false;
    if (aura_destro) Destroy(aura_destro.get());
    Destroy(&gameObject());
}

// Returns true only when the evolution starts now; false means the creature is vanishing or the
// evolution was put off until it is shown.
bool MobletPlayer::Evolve_This_Moblet() {
    if (vanishing_) return false;
    // Hidden for a fight, its fighter standing in for it: it evolves when it is shown again
    // (a lost fight makes it vanish instead, and the next summon brings the evolved form).
    if (!gameObject().activeInHierarchy()) {
        evolve_pending_ = true;
        return false;
    }
    evolve_pending_ = false;
    // Shared with vanishing, so balls, die and a second evolve request are ignored while the form
    // changes.
    vanishing_ = true;
    MakeAura();
    StartCoroutine(Evolve());
    return true;
}

Routine MobletPlayer::Evolve() {
    co_await Shrink();
    if (Bag* b = bag.get()) b->Check_Summon_Image();
    // The bonus goes onto a copy, which then serves both this creature and its successor.
    MobletStats evolved = stats;
    evolved.attack = MobletStats::AddPoints(evolved.attack, MobletStats::kEvolveBonus);
    evolved.health = MobletStats::AddPoints(evolved.health, MobletStats::kEvolveBonus);
    evolved.speed = MobletStats::AddPoints(evolved.speed, MobletStats::kEvolveBonus);
    evolved.is_Evolve = true;
    stats = evolved;
    if (Evolve_version) {
        GameObject* next = Instantiate(*Evolve_version, transform().position(), Quaternion::identity());
        if (auto* mp = next->GetComponent<MobletPlayer>()) {
            // Handed over right after creation, because the successor's Start reads player to find
            // the controller.
            mp->player = player;
            mp->bag = bag;
            mp->map = map;
            mp->Name = Name;
            mp->stats = evolved;
            mp->bs = bs;
            mp->hooks = hooks;
        }
        // Until the new creature appears (next frame) it is the one out in the world.
        PlayerAI::moblet_player = next;
    } else if (PlayerAI::moblet_player.get() == &gameObject()) {
        PlayerAI::moblet_player.reset();
    }
    okolo_player = false;
    if (aura_destro) Destroy(aura_destro.get());
    Destroy(&gameObject());
}

// Sets up the player's side of a fight. The checks that can fail come before the creature is
// hidden, so a null result leaves it in the world as it was.
MobletEnemy* MobletPlayer::Create_Bot(MobletEnemy* pe_enemy, ProgressBar* pbp_player, ProgressBar* pbp_enemy) {
    if (!Battle_Moblet_Template || !pe_enemy) return nullptr;
    GameObject* fighter = Instantiate(*Battle_Moblet_Template, transform().position(), transform().rotation());
    // Kept inactive while its stats, bars and opponent are being filled in.
    fighter->SetActive(false);
    MobletEnemy* pe_player = fighter->GetComponent<MobletEnemy>();
    if (!pe_player) {
        Destroy(fighter);
        return nullptr;
    }
    gameObject().SetActive(false);
    // Links the fighter back to this hidden creature, which it stands in for.
    pe_player->moblet_parent = &gameObject();
    pe_player->hooks = hooks;
    pe_player->SetStats(stats);
    pe_player->SetPlayer_Or_Bot(WhosBot::players);
    pe_player->SetPBP(pbp_player, nullptr);
    pe_enemy->SetPBP(pbp_enemy, nullptr);
    pe_player->SetPlayerOpponent(&pe_enemy->gameObject(), pbp_player);
    pe_last = pe_player;
    if (bs) {
        // The arena is centred halfway between the two sides, and both fighters get the same one.
        const Vector3 mid = (pe_enemy->transform().position() + transform().position()) * 0.5f;
        GameObject* arena_object = Instantiate(*bs, mid, Quaternion::identity());
        if (auto* arena = arena_object->GetComponent<BattleSphere>()) {
            arena->Initialise(fighter, pe_enemy, pbp_enemy);
            pe_player->bs = arena;
            pe_enemy->bs = arena;
        }
    }
    return pe_player;
}
