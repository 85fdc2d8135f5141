// Balls.cpp -- the pickup's one-shot grant.
#include "creatures/Balls.h"

#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/physics/Collider.h"

// Grants the pickup's balls to the bag once, then destroys it; taken_ is set first, so a second
// touch does nothing.
void Balls::Awake() {
    if (!bag) bag = FindObjectOfType<Bag>(true);
}

void Balls::OnTriggerEnter(Collider& other) {
    if (taken_ || !other.CompareTag("Hand")) return;
    taken_ = true;
    if (bag) bag->IncreaseCountBalls(kBalls);
    Destroy(&gameObject());
}
