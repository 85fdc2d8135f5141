// Battled.cpp -- the fighter base: start-up, the common frame, hits, stun, slow, knock-back, defeat.
#include "battle/Battled.h"

#include <cmath>

#include "audio/GameSound.h"
#include "battle/BattleGrowth.h"
#include "battle/BattleHooks.h"
#include "battle/MilliAttackCollider.h"
#include "battle/MobletEnemy.h"
#include "motion/CharacterMotor.h"
#include "motion/MapRayIntersection.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/render/Ray.h"
#include "platform/services/Debug.h"
#include "platform/services/Random.h"
#include "platform/ui/ProgressBar.h"
#include "world/Map.h"

namespace {
// Backward inputs of the knock-back: any length above 1 is full input.
constexpr float kBackInFrame = -10.0f;
constexpr float kBackAtStart = -100.0f;
constexpr float kBackLanding = -5.0f;
}  // namespace

// The difficulty factor comes first because the growth of HP and speed uses it. The StartUpFirst
// hook runs before the stats are computed, and StartUpLast after them, once the motor, animator
// and map have been looked up and cooldowns can use the results.
void Battled::Start() {
    // Start-up.
    InitializePodkrutka();
    go_escape = false;
    StartUpFirst();
    pe = GetComponent<MobletEnemy>();
    const SOMoblet* so = scriptable_obj.get();
    const float start_hp = so ? so->_startHP : 100.0f;
    // At 30 percent per point, a start of 100 with 2 health points gives 130, then 169.
    const float h = GrowPerPoint(start_hp, HpGrowthPercent(), stats.GetHealth());
    HP_enemy = max_HP = h;
    if (ProgressBar* bar = pbp.get()) {
        bar->Set(h, h);
        if (const MobletEnemy* own = pe.get()) bar->SetPortrait(own->portrait);
    }
    anim = GetComponentInChildren<Animator>(true);
    motor = GetComponent<CharacterMotor>();
    map = FindObjectOfType<Map>();
    // Only the 0.5 grows with speed points; the species' start speed is added afterwards. At 10
    // percent and 2 points, 0.5 becomes 0.605, and a start speed of 3 gives 3.605.
    const float s = GrowPerPoint(0.5f, SpeedGrowthPercent() * podkrutka, stats.GetSpeed());
    current_move_speed = s + (so ? so->_startMoveSpeed : 0.0f);
    if (CharacterMotor* m = motor.get()) m->moveSpeed = current_move_speed;
    if (so) {
        vec_rot_aoe = so->startRotationAOE;
        AOE = so->AOE;
    }
    started_up_ = true;
    StartUpLast();
}

// States are handled by priority: a decided or stopped fight, then knock-back, stun, flight, and
// last the pursue or attack step. Each earlier case returns, so a later one cannot overwrite its
// movement input in the same frame.
void Battled::Update() {
    CharacterMotor* m = motor.get();
    // This branch repeats on each frame after the decision, so the clean-up hooks must cope with
    // being called again.
    if (lose || stop_fight) {
        if (GameObject* a = last_aoe.get()) Destroy(a);
        DecidedCleanUpFirst();
        Move(Vector3::zero());
        if (m) m->apply_jumping_inMotor = false;
        DecidedCleanUpLast();
        return;
    }
    if (state_this == state_enemy::exploused) {
        // is_explosed marks a knock-back already launched, so KnockBackStart is not repeated while
        // the fighter is in the air.
        if (is_explosed) {
            if (m) m->apply_jumping_inMotor = false;
        } else {
            KnockBackStart();
        }
        Move(transform().forward() * kBackInFrame);
        return;
    }
    if (state_this == state_enemy::stanned) {
        OnStanned();
        Move(Vector3::zero());
        if (m) m->apply_jumping_inMotor = false;
        return;
    }
    if (state_this != state_enemy::escape) {
        // The flee test comes before the step, and a fighter that has begun to flee is not tested
        // again while it stays in that state.
        if (!CheckEscape()) {
            if (state_this == state_enemy::pursue) PursueStep();
            else AttackStep();
            return;
        }
        EnterFlee();
    }
    // Fleeing: runs on the way it faces.
    Move(transform().forward());
    FleeFrame();
    if ((m = motor.get())) m->apply_jumping_inMotor = true;
}

// Update no longer runs on a disabled fighter, so the motor would otherwise keep the last
// direction it was given.
void Battled::OnDisable() {
    if (CharacterMotor* m = motor.get()) m->inputMoveDirection = Vector3::zero();
}

// go_escape makes a later stun return to flight rather than pursuit, and dont_attack makes
// SetCAN_Attack ignore requests.
void Battled::EnterFlee() {
    if (CharacterMotor* m = motor.get()) m->moveSpeed = current_move_speed / 3.0f;
    state_this = state_enemy::escape;
    go_escape = true;
    dont_attack = true;
}

// Only a loser that is not the player's can lead to a catch; the other outcomes go to the plain
// end camera. Without hooks nothing happens here.
void Battled::Loose() {
    MobletEnemy* own = pe.get();
    MobletEnemy* other = pe_oponent.get();
    const BattleHooks* hooks = own ? own->hooks.get() : nullptr;
    if (!hooks) return;
    if (wh == WhosBot::players) {
        if (hooks->MoveCam_NONCATCHING) hooks->MoveCam_NONCATCHING(cam_lose.get(), false, own, other);
        return;
    }
    const int theirs = other ? other->GetStats().GetSummStats() : 0;
    // Widened before subtracting so that extreme stat sums cannot overflow an int. If the winner's
    // sum is 12, a loser with 9 gives 3 and may be caught, while one with 7 gives 5 and may not.
    const long long d = static_cast<long long>(theirs) - stats.GetSummStats();
    if (d <= 4 && hooks->CatchThisCritter && hooks->CatchThisCritter(name_critter)) {
        StartCoroutine(rotate());
        if (Animator* a = anim.get()) a->SetBool("Stan", false);
        if (other && other->alive()) other->gameObject().SetActive(false);
        if (hooks->StartCatching) hooks->StartCatching(cam_lose.get(), own);
        return;
    }
    if (hooks->MoveCam_NONCATCHING) hooks->MoveCam_NONCATCHING(cam_lose.get(), true, other, own);
}

void Battled::InitializePodkrutka() {
    if (wh == WhosBot::players) {
        podkrutka = kPodkrutkaPlayer;
        return;
    }
    // SetOpponent can come here before Start has looked up pe.
    if (!pe) pe = GetComponent<MobletEnemy>();
    const MobletEnemy* own = pe.get();
    const BattleHooks* hooks = own ? own->hooks.get() : nullptr;
    const int count = hooks && hooks->Get_Inv_Now_Count ? hooks->Get_Inv_Now_Count() : 0;
    // Only a roster of exactly one creature gets the first-roster factor; a count of 0, also used
    // when the call is unset, gets the normal one.
    podkrutka = count == 1 ? kPodkrutkaFirstRoster : kPodkrutkaEnemy;
}

void Battled::InitializeMAC(MobletEnemy* opponent) {
    if (MilliAttackCollider* c = mac.get()) c->InitializePE(opponent);
}

void Battled::ResFullHP() {
    HP_enemy = max_HP;
    if (ProgressBar* bar = pbp.get()) bar->Set(max_HP, max_HP);
    ResetBattle();
}

void Battled::ResetBattle() {
    stop_fight = false;
    lose = false;
    state_this = state_enemy::pursue;
    if (CharacterMotor* m = motor.get()) m->moveSpeed = current_move_speed;
}

float Battled::GetHP() { return HP_enemy; }

// The opponent's references are set first because the attack hooks read them. A null object leaves
// the present opponent in place.
void Battled::SetOpponent(GameObject* obj) {
    if (!obj) return;
    oponent = &obj->transform();
    pe_oponent = obj->GetComponent<MobletEnemy>();
    // The attacks are scaled with the difficulty factor: it is known before they are set up,
    // so that they use the value start-up gives.
    InitializePodkrutka();
    InitAttacksBeforeMAC();
    InitializeMAC(pe_oponent.get());
    InitAttacksAfterMAC();
    // The midpoint becomes the battle's centre: fighters at x 0 and 10 give 5. The ranged fighter
    // walks back toward it when it strays.
    start_point_battle = (obj->transform().position() + transform().position()) / 2.0f;
    gameObject().SetActive(true);
}

// Ignored during knock-back, stun and flight, so a request from outside cannot break those states
// off.
void Battled::SetCAN_Attack(bool can) {
    if (is_explosed || dont_attack) return;
    state_this = can ? state_enemy::attack : state_enemy::pursue;
}

// Hits after the decision are dropped, so the defeat is carried out once. HP is not held at 0, and
// the bar and the Damaged hook get the values as computed.
void Battled::GetDamaged(float damage) {
    if (stop_fight || lose) return;
    if (ShieldAbsorbs()) return;
    HP_enemy = HP_enemy - damage;
    if (ProgressBar* bar = pbp.get()) bar->Set(HP_enemy, max_HP);
    if (const MobletEnemy* own = pe.get(); own && own->hooks && own->hooks->Damaged) own->hooks->Damaged(*own, damage);
    if (HP_enemy <= 0.0f) {
        // Set before Loose and the opponent's stop, so that a further hit arriving from those
        // calls is ignored.
        lose = true;
        Debug::Log(std::string(WhosBotName(wh)) + " lose");
        GameSound::Ui(wh == WhosBot::players ? Sfx::Lose : Sfx::Win);
        Loose();
        if (MobletEnemy* other = pe_oponent.get()) other->SetStop(true);
    }
}

// Only changes the state; the next Update launches the body through KnockBackStart.
void Battled::Exploison() {
    if (ShieldAbsorbs()) return;
    state_this = state_enemy::exploused;
    dont_attack = true;
}

void Battled::SetStan() {
    if (ShieldAbsorbs()) return;
    StartCoroutine(setStan());
}

void Battled::SetPBP(ProgressBar* bar) { pbp = bar; }

void Battled::FreezeSpeed() {
    if (ShieldAbsorbs()) return;
    StartCoroutine(freeze_speed());
}

// Compares shares of HP rather than amounts, so fighters with different maximums are judged alike.
bool Battled::CheckEscape() {
    const MobletEnemy* other = pe_oponent.get();
    if (!other) return false;
    const float their_hp = other->GetCurrentHP();
    const float their_max = other->GetMaxHP();
    // Either side at or below 0 HP (or a maximum of 0) has no fraction to compare.
    if (!(max_HP > 0.0f) || !(their_hp > 0.0f) || !(their_max > 0.0f)) return false;
    const float mine = GetHP() * 100.0f / max_HP;
    const float theirs = their_hp * 100.0f / their_max;
    // Flees when its own share is under 40 percent of the opponent's. With 30 against 80 percent
    // the result is 37.5 and it flees; with 35 against 80 it is 43.75 and it fights on.
    return mine * 100.0f / theirs < 40.0f;
}

// Starts the area attack and remembers where the opponent stands now. The effect itself appears
// only when Use_AOE runs, which may choose this earlier spot.
void Battled::Anim_AOE() {
    if (Animator* a = anim.get()) a->SetTrigger("AoeAttack");
    const Vector3 o = OpponentPosition();
    late_aoe_pose = Vector3(o.x, GroundUnderOpponent(), o.z);
    use_Aoe = true;
    // Raised before the cooldown starts, so this wait is already longer, and each further use adds
    // another half second before the speed reduction.
    kd_increaser += 0.5f;
    StartAoeCooldown();
    Move(Vector3::zero());
}

void Battled::Use_AOE() {
    Move(Vector3::zero());
    const Vector3 o = OpponentPosition();
    const Vector3 now(o.x, GroundUnderOpponent(), o.z);
    // The subclass decides between the opponent's present place and the one saved at the start of
    // the clip, which an opponent who kept moving has left.
    const Vector3 spot = AoeAtCurrentPlace() ? now : late_aoe_pose;
    if (const Prefab* p = AOE.get()) {
        GameObject* effect = Instantiate(*p, spot, Quaternion::Euler(vec_rot_aoe));
        last_aoe = effect;
        InitAoeEffect(*effect);
    }
    // Lowered even when there is no prefab, since the fighter would otherwise go on waiting for
    // the attack to finish.
    use_Aoe = false;
}

void Battled::AreaAttackWhenClose() {
    if (kd_on_aoe) return;
    if (DistanceToOpponent() < 10.0f && !use_Aoe && HeightTest(2.0f)) {
        Move(Vector3::zero());
        Anim_AOE();
    }
}

// The motor gets at most a length of 1, so the large knock-back values only mean full input. The
// animation hook gets the unclamped vector and only checks it for zero.
void Battled::Move(Vector3 dir) {
    if (CharacterMotor* m = motor.get()) m->inputMoveDirection = Vector3::ClampMagnitude(dir, 1.0f);
    OnMoveInput(dir);
}

void Battled::OnMoveInput(Vector3 dir) {
    if (Animator* a = anim.get()) a->SetBool("Okolo", dir == Vector3::zero());
}

void Battled::LookAtFlat(Vector3 p) {
    const Vector3 own = transform().position();
    // Keeping its own height stops the body from tilting toward an opponent above or below.
    const Vector3 flat(p.x, own.y, p.z);
    // An opponent straight overhead leaves no flat direction, so the facing stays as it is.
    if ((flat - own).sqrMagnitude() < 1e-10f) return;
    transform().LookAt(flat);
}

// t is the share of the remaining turn made in one call, so 0.2 closes roughly a fifth of it. Only
// the yaw is kept, which leaves the body upright.
void Battled::TurnToward(Vector3 p, float t) {
    Transform& tr = transform();
    const Quaternion look = Quaternion::LookRotation(p - tr.position());
    const Quaternion q = Quaternion::Lerp(tr.rotation(), look, t);
    tr.SetEulerAngles(Vector3(0.0f, q.eulerAngles().y, 0.0f));
}

// Without an opponent this gives the fighter's own position, so the distance reads 0 and
// HeightTest passes.
Vector3 Battled::OpponentPosition() const {
    const Transform* o = oponent.get();
    return o ? o->position() : transform().position();
}

float Battled::DistanceToOpponent() const { return Vector3::Distance(OpponentPosition(), transform().position()); }

TypeMoblet Battled::OpponentType() const {
    const MobletEnemy* other = pe_oponent.get();
    const Battled* f = other ? other->fighter() : nullptr;
    return f && f->scriptable_obj ? f->scriptable_obj->type : TypeMoblet::mili;
}

bool Battled::BlockAhead(const Transform* from, float length) const {
    const Map* m = map.get();
    // A missing map or origin, or a length that is zero, negative or NaN, counts as nothing ahead.
    if (!from || !m || !(length > 0.0f)) return false;
    return MapRayIntersection::Intersection(*m, Ray(from->position(), from->forward()), length).has_value();
}

bool Battled::HeightTest(float h) const { return std::fabs(OpponentPosition().y - transform().position().y) < h; }

float Battled::GroundUnderOpponent() const {
    const Vector3 o = OpponentPosition();
    const Map* m = map.get();
    // Converting a NaN or infinite coordinate to int is undefined, so such positions fall back to
    // the opponent's own height.
    if (!m || !std::isfinite(o.x) || !std::isfinite(o.z)) return o.y;
    // floor picks the right column for negative coordinates too: -0.5 belongs to column -1, while
    // a plain cast would give 0.
    const float g = static_cast<float>(m->GetMaxY(static_cast<int>(std::floor(o.x)), static_cast<int>(std::floor(o.z)))) + 0.5f;
    // Takes the lower of the two heights, so an opponent standing below the column's value gets
    // the effect at its own level.
    return o.y < g ? o.y : g;
}

void Battled::StartAoeCooldown() { StartCoroutine(aoe_on_kd(AoeBase(), AoeR(), 2.0f)); }

float Battled::CooldownWait(float base, float r, float extra) const {
    // Speed points shorten the wait. With 13.5 seconds, 10 percent and 2 points it falls to 12.15,
    // then 10.935, before the random extra is added.
    const float w = ShrinkPerPoint(kd_increaser + base, r * podkrutka, stats.GetSpeed());
    return w + Random::Range(0.0f, extra);
}

Routine Battled::aoe_on_kd(float base, float r, float extra) {
    kd_on_aoe = true;
    co_await WaitForSeconds(CooldownWait(base, r, extra));
    kd_on_aoe = false;
}

// Slows to a third of the current speed for a fixed number of steps, then restores
// current_move_speed.
Routine Battled::freeze_speed() {
    CharacterMotor* m = motor.get();
    if (!m) co_return;
    const double now = Time::timeAsDouble();
    // A slow that arrives during another reuses its speed instead of dividing again: 6 becomes 2
    // and stays 2.
    if (now >= slow_until_) slow_speed_ = m->moveSpeed / 3.0f;
    slow_until_ = now + kSlowSteps * kSlowStepSeconds;
    const float v = slow_speed_;
    for (int i = 0; i < kSlowSteps; ++i) {
        // Written again at each step, so a speed set elsewhere during the slow does not last.
        if ((m = motor.get())) m->moveSpeed = v;
        co_await WaitForSeconds(kSlowStepSeconds);
    }
    if ((m = motor.get())) m->moveSpeed = current_move_speed;
}

// Turns the beaten fighter a degree at a time until the map no longer blocks the view line from
// cam_lose. The step limit ends the turning when no free angle is found.
Routine Battled::rotate() {
    const Transform* cam = cam_lose.get();
    const Map* m = map.get();
    if (!cam || !m) co_return;
    const float length = std::fabs(cam->localPosition().z);
    auto blocked = [&]() {
        // Both references are read again on each test because they can vanish between waits; a
        // missing one counts as unblocked and ends the loop.
        const Transform* c = cam_lose.get();
        const Map* mm = map.get();
        if (!c || !mm) return false;
        return MapRayIntersection::Intersection(*mm, Ray(c->position(), c->forward()), length).has_value();
    };
    for (int step = 0; step < kMaxCameraTurnSteps && blocked(); ++step) {
        transform().Rotate(Vector3::up(), 1.0f, Space::World);
        co_await WaitForSeconds(0.01);
    }
}

Routine Battled::setStan() {
    state_this = state_enemy::stanned;
    dont_attack = true;
    if (Animator* a = anim.get()) {
        a->SetBool("Stan", true);
        // An attack whose clip has not begun is lost with the stun, as one the stun cut off is.
        a->ResetTrigger("Attack");
        a->ResetTrigger("AoeAttack");
    }
    co_await WaitForSeconds(kStunSeconds);
    if (Animator* a = anim.get()) a->SetBool("Stan", false);
    // A fighter that was fleeing before the stun goes on fleeing.
    state_this = go_escape ? state_enemy::escape : state_enemy::pursue;
    dont_attack = false;
    // The triggers reset above may belong to attacks whose flags are already up. Without this, the
    // fighter would wait for clip messages that do not come.
    ClearAttackFlags();
}

// Launches the body backward with a jump: ground acceleration drops to 0 and air acceleration
// rises to 95, so the push acts in the air. Landing puts both back.
void Battled::KnockBackStart() {
    CharacterMotor* m = motor.get();
    if (!m) return;
    m->explosion = true;
    m->maxGroundAcceleration = 100.0f;
    Move(Vector3::zero());
    m->maxGroundAcceleration = 0.0f;
    m->apply_jumping_inMotor = true;
    m->juump = true;
    m->maxAirAcceleration = 95.0f;
    Move(transform().forward() * kBackAtStart);
    // Set before Landing starts, so that Update treats the launch as done.
    is_explosed = true;
    StartCoroutine(Landing());
}

Routine Battled::Landing() {
    Move(transform().forward() * kBackLanding);
    // The first second passes before the ground test, so that the moment of take-off is not taken
    // for a landing.
    co_await WaitForSeconds(1.0);
    if (CharacterMotor* m = motor.get()) {
        m->explosion = false;
        Move(transform().forward() * kBackLanding);
        m->maxGroundAcceleration = 20.0f;
        m->maxAirAcceleration = 10.0f;
    }
    // A time limit, so that a fighter that never touches ground still leaves the knock-back state.
    const double give_up = Time::timeAsDouble() + kLandingWaitSeconds;
    co_await WaitUntil([this, give_up] {
        const CharacterMotor* m = motor.get();
        return !m || m->IsGrounded() || Time::timeAsDouble() >= give_up;
    });
    // The state and both flags change together, so the next frame pursues normally and
    // SetCAN_Attack works again.
    state_this = state_enemy::pursue;
    dont_attack = false;
    is_explosed = false;
}
