// DelayedBlast.cpp -- the blasts' shared timeline.
#include "battle/DelayedBlast.h"

#include <algorithm>

#include "battle/MobletEnemy.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"
#include "platform/physics/BoxCollider.h"

void DelayedBlast::Awake() { bc = GetComponent<BoxCollider>(); }

// From the first frame rather than at creation, so that the waits are the ones given after it.
void DelayedBlast::Start() { StartCoroutine(Timeline()); }

void DelayedBlast::OnTriggerEnter(Collider& other) {
    const BoxCollider* box = bc.get();
    MobletEnemy* t = Target();
    if (box && box->enabled() && t && t->IsObject(other.gameObject())) Hit(*t);
}

Routine DelayedBlast::Timeline() {
    co_await WaitForSeconds(std::max(0.0f, time_delay - time_destroy));
    if (BoxCollider* box = bc.get()) box->SetEnabled(true);
    co_await WaitForSeconds(std::max(0.0f, time_destroy));
    if (BoxCollider* box = bc.get()) box->SetEnabled(false);
    co_await WaitForSeconds(1.0);
    Destroy(&gameObject());
}
