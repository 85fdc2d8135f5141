// BotsCharactersInWorld.cpp -- the bot's states, routines, contacts, its creature's stats and making.
#include "creatures/BotsCharactersInWorld.h"

#include <algorithm>
#include <climits>
#include <string>

#include "creatures/BotMobletAI.h"
#include "creatures/MobletNames.h"
#include "creatures/PlayerAI.h"
#include "creatures/SOAllMoblets.h"
#include "creatures/Serial.h"
#include "creatures/SpawnController.h"
#include "economy/Bag.h"
#include "motion/CharacterMotor.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/services/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/Map.h"

namespace {
// A random integer in [a, b) over 64-bit bounds held to the int range (roster sums come from a
// text a player can edit).
int RangeHeld(long long a, long long b) {
    // Half the int limits are used so that the width b - a also fits an int: the widest span,
    // INT_MIN / 2 to INT_MAX / 2, is exactly INT_MAX.
    const auto hold = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN / 2, INT_MAX / 2)); };
    return Random::Range(hold(a), hold(b));
}
}  // namespace

// Works in three stages: draw the sum b from one of three bands, decide the form from b, then
// split the points over the stats. The medians are widened to long long first, so sums such as
// highest + lowest / 2 cannot overflow.
MobletStats BotsCharactersInWorld::createStats(const std::array<int, 3>& median) {
    const long long lowest = median[0], mean = median[1], highest = median[2];
    int b = 0;
    // Each band has a chance of one third: this draw takes the mean band, the next one halves what
    // is left. With a median of {6, 12, 20} the mean band gives 6..17, the high band 14..22 and
    // the low band 0..11.
    if (Random::Range(0, 3) == 0) {
        b = RangeHeld(mean - mean / 2, mean + mean / 2);
    } else if (Random::Range(0, 2) != 0) {
        b = RangeHeld(highest - mean / 2, highest + lowest / 2);
    } else {
        b = RangeHeld(lowest - mean / 2, lowest + mean / 2);
    }
    // The low band can reach zero or below, and three is the least sum that gives each stat one
    // point.
    b = std::max(b, 3);
    bool evolved = false;
    if (b >= 12 && b <= 15)
        evolved = Random::Range(0, 2) == 0;
    else
        evolved = b > 16;
    // For an evolved creature one kEvolveBonus per stat is held back from the split, and the
    // evolved flag goes to the constructor along with the smaller stats.
    const int c = evolved ? b - MobletStats::kEvolveBonus * 3 : b;
    int attack = 0, health = 0, speed = 0;
    if (Random::Range(0, 2) != 0) {
        // Near-even split: K takes the odd point, so the three parts add up to c. For c = 13, A =
        // 4, R = 9, H = 4 and K = 5.
        const int A = c / 3, R = c - A, H = R / 2, K = R - H;
        // The three cases rotate the parts, so a stat gets each of A, H and K in exactly one case
        // and none is favoured by the rounding.
        switch (Random::Range(0, 3)) {
            case 0: attack = A, health = H, speed = K; break;
            case 1: attack = K, health = A, speed = H; break;
            default: attack = H, health = K, speed = A; break;
        }
        // Matters for a small c: c = 2 gives A = 0, H = 1, K = 1, and the floor lifts the total to
        // 3.
        attack = std::max(attack, 1);
        health = std::max(health, 1);
        speed = std::max(speed, 1);
    } else {
        // Uneven split: X and Y take 1 to 44 percent of c each and the third stat takes the
        // remainder. For c = 20, p1 = 40 and p2 = 10 that is X = 8, Y = 2, rest = 10.
        const int p1 = Random::Range(1, 45), p2 = Random::Range(1, 45), k = Random::Range(0, 3);
        const int X = std::max(1, static_cast<int>(static_cast<long long>(c) * p1 / 100));
        const int Y = std::max(1, static_cast<int>(static_cast<long long>(c) * p2 / 100));
        const int rest = std::max(1, c - X - Y);
        // k decides which stat gets the remainder, usually the largest share when both percentages
        // are low: speed for 0, attack for 1, health for 2.
        if (k == 0) attack = X, health = Y, speed = rest;
        else if (k == 1) health = X, speed = Y, attack = rest;
        else speed = X, attack = Y, health = rest;
    }
    return MobletStats(attack, health, speed, evolved);
}

void BotsCharactersInWorld::Awake() {
    motor = GetComponent<CharacterMotor>();
    anim = GetComponentInChildren<Animator>(true);
}

// References that are already set are kept; the scene is searched only for missing ones. The
// spawner is resolved before the map because its map is preferred, and the bag before
// CreateAnimalBot, which takes the class sprite from it.
void BotsCharactersInWorld::Start() {
    if (!bag) bag = FindObjectOfType<Bag>(true);
    if (!sc) sc = FindObjectOfType<SpawnController>(true);
    if (!map) map = sc && sc->map ? sc->map : Ref<Map>(FindObjectOfType<Map>(true));
    if (motor) motor->moveSpeed = kMoveSpeed;
    RestartWander();
    ShowPanel(false);
    CreateAnimalBot();
    StartCoroutine(Despawn());
}

// Prefers the player last met, since player_tr is kept after the meeting ends, and falls back to a
// scene search.
PlayerAI* BotsCharactersInWorld::Controller() const {
    if (player_tr)
        if (auto* c = player_tr->gameObject().GetComponent<PlayerAI>()) return c;
    return FindObjectOfType<PlayerAI>(true);
}

void BotsCharactersInWorld::ShowPanel(bool shown) {
    if (canvas_bot && canvas_bot->activeSelf() != shown) canvas_bot->SetActive(shown);
}

// Two wander routines at once would both write _state, randomAngle and the motor's speed, so the
// old one has to stop first.
void BotsCharactersInWorld::RestartWander() {
    if (life_time.running()) StopCoroutine(life_time);
    life_time = StartCoroutine(Wander());
}

// Alternates 15 to 24 seconds of walking with a 3 to 5 second break. Each round begins by
// restoring speed, jumping, the hidden panel and the explore state, which is how a restart also
// brings a bot back from a meeting or a fight.
Routine BotsCharactersInWorld::Wander() {
    while (true) {
        if (motor) {
            motor->apply_jumping_inMotor = true;
            motor->moveSpeed = kMoveSpeed;
        }
        ShowPanel(false);
        _state = BotsStateMachine::explore;
        randomAngle = Random::Range(0.0f, 360.0f);
        co_await WaitForSeconds(static_cast<float>(Random::Range(15, 25)));
        // Half of the breaks only slow the walk, with state and heading unchanged; the others stop
        // the bot and pick a new heading, which Update turns it to while it stands.
        if (Random::Range(0, 2) != 0) {
            if (motor) motor->moveSpeed = kSlowSpeed;
        } else {
            randomAngle = Random::Range(0.0f, 360.0f);
            ShowPanel(false);
            _state = BotsStateMachine::waiting;
            if (motor) motor->apply_jumping_inMotor = false;
        }
        co_await WaitForSeconds(static_cast<float>(Random::Range(3, 6)));
    }
}

Routine BotsCharactersInWorld::Despawn() {
    co_await WaitForSeconds(kDespawnAfter);
    while (true) {
        std::shared_ptr<Sprite> unused;
        // A bot that is meeting the player or fighting stays even when out of view; it is tested
        // again after kDespawnEvery seconds.
        if (!IsVisible(unused) && (_state == BotsStateMachine::waiting || _state == BotsStateMachine::explore)) {
            DestroyBot();
            co_return;
        }
        co_await WaitForSeconds(kDespawnEvery);
    }
}

// The bot walks on at once, while its new creature comes only after the delay. After a fight
// moblet_ready_to_fight stays false until then, so touching the player in between starts no
// meeting.
Routine BotsCharactersInWorld::NewCreature() {
    RestartWander();
    co_await WaitForSeconds(kNewCreatureAfter);
    CreateAnimalBot();
}

void BotsCharactersInWorld::StartNewCreature() { StartCoroutine(NewCreature()); }

void BotsCharactersInWorld::TurnToward(Vector3 target, float t) {
    const Vector3 d = target - transform().position();
    // A target straight above or below leaves no horizontal direction to turn to.
    if (Vector3(d.x, 0.0f, d.z).sqrMagnitude() < 1e-8f) return;
    transform().SetRotation(Quaternion::Lerp(transform().rotation(), Quaternion::LookRotation(d), t));
    // Keeps the yaw only, so a target at another height does not tilt the bot.
    transform().SetEulerAngles(Vector3(0.0f, transform().eulerAngles().y, 0.0f));
}

void BotsCharactersInWorld::Update() {
    const Vector3 e = transform().eulerAngles();
    switch (_state) {
        case BotsStateMachine::waiting:
            Move(Vector3::zero());
            // Each frame covers a fifth of the remaining turn, so the bot swings fast at first and
            // settles gently; the explore case uses a smaller share for a wide curve.
            transform().SetRotation(Quaternion::Lerp(transform().rotation(), Quaternion::Euler(e.x, randomAngle, e.z), 0.2f));
            break;
        case BotsStateMachine::explore:
            // The height is tested only on every kFallCheckEvery-th frame; a bot that dropped out
            // of the world is removed without waiting for Despawn.
            if (Time::frameCount % kFallCheckEvery == 0 && transform().position().y <= kFallenHeight) {
                DestroyBot();
                return;
            }
            Move(transform().forward());
            transform().SetRotation(Quaternion::Lerp(transform().rotation(), Quaternion::Euler(e.x, randomAngle, e.z), 0.06f));
            break;
        case BotsStateMachine::lookAtPlayer:
            Move(Vector3::zero());
            if (player_tr) {
                const Vector3 p = player_tr->localPosition();
                TurnToward(p, 0.5f);
                if (tlat) {
                    // The look target is put at tlat's own height so that it turns sideways
                    // without tipping, and a zero-length direction is skipped.
                    const Vector3 look(p.x, tlat->position().y, p.z);
                    if ((look - tlat->position()).sqrMagnitude() > 1e-8f) tlat->LookAt(look);
                }
            }
            break;
        case BotsStateMachine::battle:
            Move(Vector3::zero());
            if (BotMobletAI* creature = moblet_of_this_bot.get()) {
                // Faces the creature's battle_bot once that is set, and the creature itself until
                // then.
                const Transform* t = creature->battle_bot ? creature->battle_bot.get() : &creature->transform();
                TurnToward(t->localPosition(), 0.5f);
            }
            ShowPanel(false);
            break;
    }
}

// The player's child tagged "BotCollider" (its body carries the controller) is the one meeting;
// the battle fighters carry the tag too and are never met.
void BotsCharactersInWorld::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("BotCollider")) {
        // Other colliders matter only when they belong to this bot's own creature; the search
        // through parents also matches a collider on one of its children.
        if (moblet_of_this_bot && other.GetComponentInParent<BotMobletAI>() == moblet_of_this_bot.get())
            moblet_of_this_bot->inDaddyCollider = true;
        return;
    }
    Transform* parent = other.transform().parent();
    PlayerAI* controller = parent ? parent->gameObject().GetComponent<PlayerAI>() : nullptr;
    if (!controller) return;
    // Stored before the readiness test, so Controller can use it even when this contact starts no
    // meeting.
    player_tr = parent;
    if (!moblet_ready_to_fight || PlayerAI::fightIsGoing || PlayerAI::catchIsGoing) return;
    controller->AddInList(this);
    listed_ = true;
    _state = BotsStateMachine::lookAtPlayer;
    if (motor) motor->apply_jumping_inMotor = false;
    ShowPanel(true);
    // A wander routine left running would set the state back to explore and hide the panel in the
    // middle of the meeting.
    if (life_time.running()) StopCoroutine(life_time);
}

void BotsCharactersInWorld::OnTriggerExit(Collider& other) {
    if (!other.CompareTag("BotCollider")) {
        if (moblet_of_this_bot && other.GetComponentInParent<BotMobletAI>() == moblet_of_this_bot.get())
            moblet_of_this_bot->inDaddyCollider = false;
        return;
    }
    Transform* parent = other.transform().parent();
    PlayerAI* controller = parent ? parent->gameObject().GetComponent<PlayerAI>() : nullptr;
    if (!controller) return;
    controller->RemoveAtList(this);
    listed_ = false;
    // A bot in its fight keeps standing; the fight's end sets it wandering.
    if (moblet_ready_to_fight && _state != BotsStateMachine::battle) RestartWander();
}

// Covers a bot destroyed by some way other than DestroyBot, which clears listed_ itself and so
// leaves nothing to do here.
void BotsCharactersInWorld::OnDestroy() {
    if (listed_)
        if (PlayerAI* controller = Controller()) controller->RemoveAtList(this);
}

// The sprite is handed out only for a visible bot and is null otherwise. Without a renderer the
// bot counts as not visible, so Despawn may remove it.
bool BotsCharactersInWorld::IsVisible(std::shared_ptr<Sprite>& sprite) const {
    const bool visible = cr_ && cr_->isVisible();
    sprite = visible && moblet_bot_sprite ? moblet_bot_sprite->sprite : nullptr;
    return visible;
}

// Stops the wandering so that it cannot overwrite the battle state, and bars further meetings
// until CreateAnimalBot sets the flag again. Both have already happened when null is returned.
MobletEnemy* BotsCharactersInWorld::startFight() {
    _state = BotsStateMachine::battle;
    if (life_time.running()) StopCoroutine(life_time);
    moblet_ready_to_fight = false;
    return moblet_of_this_bot ? moblet_of_this_bot->Create_enemy() : nullptr;
}

void BotsCharactersInWorld::DestroyBot() {
    // The fall check and Despawn can both ask for removal; only the first request acts.
    if (destroyed_) return;
    destroyed_ = true;
    if (listed_)
        if (PlayerAI* controller = Controller()) controller->RemoveAtList(this);
    listed_ = false;
    if (sc) sc->DeleteBotFromWorld(&gameObject());
    // The creature is instantiated as an object of its own, so destroying the bot alone would
    // leave it behind.
    if (animal_gm) Destroy(animal_gm.get());
    Destroy(&gameObject());
}

void BotsCharactersInWorld::Move(Vector3 dir) {
    const Vector3 d = Vector3::ClampMagnitude(dir, 1.0f);
    if (motor) motor->inputMoveDirection = d;
    if (anim) anim->SetBool("Move", d != Vector3::zero());
}

void BotsCharactersInWorld::CreateAnimalBot() {
    // A NewCreature routine may still be waiting when the bot is removed; without this test its
    // creature would have no owner.
    if (destroyed_) return;
    const MobletStats stats = createStats(Serial().GetMedianStats());
    if (!moblets) return;
    // The stats are drawn before the template because the evolved flag chooses the array to pick
    // from.
    const auto& templates = stats.GetEvolveStatus() ? moblets->_moblets_battle_BOT_evolve : moblets->_moblets_battle_BOT;
    // Empty template slots are dropped first, so the random index always lands on a usable one.
    std::vector<const PrefabRef*> filled;
    for (const PrefabRef& t : templates)
        if (t) filled.push_back(&t);
    if (filled.empty()) return;
    const PrefabRef& pick = *filled[Random::Range(0, static_cast<int>(filled.size()))];
    const Vector3 at = transform().position() + Vector3(Random::Range(-3.0f, 3.0f), 0.0f, Random::Range(-5.0f, 5.0f));
    GameObject* made = Instantiate(*pick, at, Quaternion::identity());
    BotMobletAI* creature = made->GetComponent<BotMobletAI>();
    // Nothing on the bot has been changed yet, so a template without the component is undone by
    // destroying the new object.
    if (!creature) {
        Destroy(made);
        return;
    }
    stats_moblet_ThisBot = stats;
    if (moblet_bot_sprite) moblet_bot_sprite->sprite = creature->sprite_of_this_moblet;
    if (text_stats[0]) text_stats[0]->text = std::to_string(stats.GetSpeed());
    if (text_stats[1]) text_stats[1]->text = std::to_string(stats.GetAttack());
    if (text_stats[2]) text_stats[2]->text = std::to_string(stats.GetHealth());
    if (moblet_class && bag) moblet_class->sprite = bag->get_ClassSpriteAtName(creature->name);
    animal_gm = made;
    moblet_of_this_bot = creature;
    creature->hooks = hooks;
    creature->InitializeMoblet(stats, this, bag.get());
    // Set last, so a meeting can only start with a creature that is fully set up; the early
    // returns above leave the flag as it was.
    moblet_ready_to_fight = true;
}
