// TestMove.cpp -- the chase step and the trigger flag.
#include "player/TestMove.h"

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

namespace {

// Units per second.
constexpr float kSpeed = 5.0f;
// Frames between turns toward the target.
constexpr int kTurnEvery = 20;

}  // namespace

void TestMove::Start() { player = GameObject::FindWithTag("Player"); }

void TestMove::Update() {
    Animator* a = anima.get();
    Transform& t = transform();
    // Despite its name, out_trigger is true while the player is inside the trigger, so this branch
    // is the chase.
    if (!out_trigger) {
        if (a) a->SetInteger("Chopper", 3);
        if (const GameObject* p = player.get()) {
            const Vector3 target = p->transform().position();
            player_targ = {target.x, t.position().y, target.z};
            // MoveTowards stops at the target instead of passing it; a 0.02 s frame covers at most
            // 0.1 units.
            t.SetPosition(Vector3::MoveTowards(t.position(), player_targ, kSpeed * Time::deltaTime));
        }
    } else if (a) {
        a->SetInteger("Chopper", 0);
    }
    // Runs in both states. While the player is inside, player_targ is no longer refreshed, so the
    // turn is toward the last point chased.
    if (Time::frameCount % kTurnEvery == 0) t.LookAt(player_targ);
}

// Set again for as long as the contact lasts; only the exit of a "Player" collider clears it.
void TestMove::OnTriggerStay(Collider& other) {
    if (other.CompareTag("Player")) out_trigger = true;
}

void TestMove::OnTriggerExit(Collider& other) {
    if (other.CompareTag("Player")) out_trigger = false;
}
