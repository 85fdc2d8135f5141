// TestMove.h -- a flyer that heads for the player until the player is inside its trigger.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class Animator;
class Collider;
class GameObject;

// Every frame while the player is away: animation integer "Chopper" = 3 and a move toward the
// player's column at its own height, at up to 5 units per second; while the player is inside
// its trigger, "Chopper" = 0 and it holds still. Every 20th frame it turns to face its target.
class TestMove : public Component {
public:
    // The object tagged "Player", found at start; while unset nothing is chased.
    Ref<GameObject> player;
    // A collider tagged "Player" stays in this object's trigger.
    bool out_trigger = false;
    // The player's x and z at this object's own height.
    Vector3 player_targ;
    // May stay unset.
    Ref<Animator> anima;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
