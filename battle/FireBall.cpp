// FireBall.cpp -- the projectile's flight, block test and hit.
#include "battle/FireBall.h"

#include "audio/GameSound.h"
#include "battle/BattleGrowth.h"
#include "battle/MobletEnemy.h"
#include "motion/CharacterCollider.h"
#include "motion/MapCharacterCollision.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "world/Map.h"

// Drives a projectile that ends in one of two ways. Update keeps it moving and looks for blocks,
// OnTriggerEnter damages the target given to Initialize, and both finish in Impact with a sound
// and a blast effect. A ball that meets neither is removed quietly by the LifeTime coroutine begun
// here.
void FireBall::Awake() {
    rg = GetComponent<Rigidbody>();
    map = FindObjectOfType<Map>();
    collider_this = GetComponent<CharacterCollider>();
    StartCoroutine(LifeTime());
}

void FireBall::Update() {
    if (done_) return;
    // Set again each frame, so the ball holds its speed and follows the way its transform faces.
    if (Rigidbody* body = rg.get()) body->velocity = transform().forward() * speed;
    if (Time::frameCount % kBlockTestFrames != 0) return;
    const Map* m = map.get();
    const CharacterCollider* c = collider_this.get();
    if (m && c && MapCharacterCollision::FireballContact(*m, *c)) Impact();
}

void FireBall::OnTriggerEnter(Collider& other) {
    MobletEnemy* t = pe_target.get();
    if (done_ || !t || !t->IsObject(other.gameObject())) return;
    t->GetDamaged(damage);
    Impact();
}

void FireBall::Initialize(MobletEnemy* target, int mutlipl, float podkrutka) {
    pe_target = target;
    damage = AttackDamage(kBase, kGrowth, mutlipl, podkrutka);
}

void FireBall::Impact() {
    // Set first: from here Update and OnTriggerEnter return at once, so one ball cannot hit or
    // blast twice.
    done_ = true;
    GameSound::At(Sfx::FireballBlast, transform().position());
    if (const Prefab* p = destr_gm.get()) Instantiate(*p, transform().position(), Quaternion::identity());
    Destroy(&gameObject());
}

Routine FireBall::LifeTime() {
    co_await WaitForSeconds(kLifeSeconds);
    Destroy(&gameObject());
}
