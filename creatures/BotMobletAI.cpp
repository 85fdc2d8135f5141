// BotMobletAI.cpp -- the bot creature's walk after its bot, its leash, its fighter and its endings.
#include "creatures/BotMobletAI.h"

#include <cmath>

#include "battle/MobletEnemy.h"
#include "creatures/BotsCharactersInWorld.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/services/Random.h"
#include "world/Map.h"

namespace {
// Keeps a bot's creature close to its bot. Update walks it toward the bot, or turns it to the
// player while the bot does the same, and the Leash routine moves it back when it is too far away.
// Create_enemy makes a fighter copy in its place and hides the creature. MobletWin makes it ready
// to follow again, while MobletDeath shrinks it away and has the bot start a new one.
// ready_to_fight and shrinking_ decide whether it follows at all.
int Column(float v) { return static_cast<int>(std::floor(v + 0.5f)); }

// Turns a fraction t toward `target`, keeping only the yaw.
void TurnFlat(Transform& t, Vector3 target, float k) {
    const Vector3 d = target - t.position();
    // A target straight above or below gives no yaw, so the rotation is left alone.
    if (Vector3(d.x, 0.0f, d.z).sqrMagnitude() < 1e-8f) return;
    t.SetRotation(Quaternion::Lerp(t.rotation(), Quaternion::LookRotation(d), k));
    t.SetEulerAngles(Vector3(0.0f, t.eulerAngles().y, 0.0f));
}
}  // namespace

void BotMobletAI::Awake() {
    motor = GetComponent<CharacterMotor>();
    if (motor) motor->moveSpeed = kMoveSpeed;
    anim = GetComponentInChildren<Animator>(true);
}

// Hiding the creature for a fight ends its routines; shown again it is leashed again.
void BotMobletAI::OnEnable() { RestartLeash(); }

void BotMobletAI::RestartLeash() {
    // Stopping the old routine first keeps a single leash running however often this is called.
    if (leash_.running()) StopCoroutine(leash_);
    if (shrinking_) return;
    leash_ = StartCoroutine(Leash());
}

// A null daddy is allowed: Update and Leash then leave the creature where it is.
void BotMobletAI::InitializeMoblet(const MobletStats& s, BotsCharactersInWorld* daddy, Bag* b) {
    stats = s;
    daddy_bot = daddy;
    daddy_transform = daddy ? &daddy->transform() : nullptr;
    bag = b;
}

void BotMobletAI::Update() {
    if (!ready_to_fight || shrinking_) return;
    BotsCharactersInWorld* bot = daddy_bot.get();
    if (!bot) return;
    if (motor && bot->motor) motor->apply_jumping_inMotor = bot->motor->apply_jumping_inMotor;
    if (bot->_state == BotsStateMachine::lookAtPlayer) {
        Move(Vector3::zero());
        if (bot->player_tr) TurnFlat(transform(), bot->player_tr->localPosition(), 0.5f);
        return;
    }
    const Vector3 b = bot->transform().position();
    // Taken at the creature's own height, so that looking at the bot does not tilt it.
    const Vector3 flat(b.x, transform().position().y, b.z);
    if ((flat - transform().position()).sqrMagnitude() > 1e-8f) transform().LookAt(flat);
    Move(inDaddyCollider ? Vector3::zero() : transform().forward());
}

Routine BotMobletAI::Leash() {
    while (true) {
        co_await WaitForSeconds(kLeashEvery);
        if (!ready_to_fight || !daddy_transform) continue;
        const Vector3 b = daddy_transform->position();
        if ((transform().position() - b).magnitude() <= kLeashDistance) continue;
        const Map* map = daddy_bot ? daddy_bot->map.get() : nullptr;
        if (!map) continue;
        const Vector2 d = Random::insideUnitCircle() * kLeashRadius;
        const float x = b.x + d.x, z = b.z + d.y;
        // Columns are centred on whole numbers: x = 2.6 reads column 3, x = -2.6 column -3.
        const int h = map->GetMaxY(Column(x), Column(z));
        // Height 0 is taken as no ground; the creature stays put and the next round draws another
        // point.
        if (h == 0) continue;
        transform().SetPosition(Vector3(x, static_cast<float>(h) + 0.5f, z));
    }
}

MobletEnemy* BotMobletAI::Create_enemy() {
    if (!Template_enemy_battle) return nullptr;
    GameObject* copy = Instantiate(*Template_enemy_battle, transform().position(), transform().rotation());
    MobletEnemy* pe = copy->GetComponent<MobletEnemy>();
    if (!pe) {
        // Without a fighter the copy is useless and is removed; this creature has not been hidden
        // yet and stays in the world.
        Destroy(copy);
        return nullptr;
    }
    battle_bot = &copy->transform();
    // Switched off before its parent, hooks, stats and side are filled in.
    copy->SetActive(false);
    gameObject().SetActive(false);
    pe->moblet_parent = &gameObject();
    pe->hooks = hooks;
    pe->SetStats(stats);
    pe->SetPlayer_Or_Bot(WhosBot::enemys);
    return pe;
}

void BotMobletAI::MobletDeath() {
    if (shrinking_) return;
    // Set at once, so a second death does nothing and RestartLeash starts no new leash during the
    // shrink.
    shrinking_ = true;
    if (leash_.running()) StopCoroutine(leash_);
    StartCoroutine(ShrinkAway());
}

void BotMobletAI::MobletWin() {
    inDaddyCollider = false;
    ready_to_fight = true;
    battle_bot.reset();
    if (BotsCharactersInWorld* bot = daddy_bot.get()) {
        bot->moblet_ready_to_fight = true;
        bot->RestartWander();
    }
}

// Steps scale with the starting size s, so big and small creatures take equally long: s = 2 ends
// at 0.4, s = 1 at 0.2.
Routine BotMobletAI::ShrinkAway() {
    ready_to_fight = false;
    const float s = transform().localScale().x;
    for (int step = 0; step < kMaxShrinkSteps && transform().localScale().x > s / 5.0f; ++step) {
        Move(Vector3::zero());
        const float by = s * Time::deltaTime * kShrinkFactor;
        transform().SetLocalScale(transform().localScale() - Vector3(by, by, by));
        co_await WaitForSeconds(kStepSeconds);
    }
    if (BotsCharactersInWorld* bot = daddy_bot.get()) {
        // Cleared before the new creature is started, so it cannot overwrite a value set by that
        // call.
        bot->moblet_ready_to_fight = false;
        bot->StartNewCreature();
    }
    if (aura_destro) Destroy(aura_destro.get());
    Destroy(&gameObject());
}

void BotMobletAI::Move(Vector3 dir) {
    const Vector3 d = Vector3::ClampMagnitude(dir, 1.0f);
    if (motor) motor->inputMoveDirection = d;
    if (anim) anim->SetBool("Okolo", d == Vector3::zero());
}
