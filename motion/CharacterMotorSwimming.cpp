// CharacterMotorSwimming.cpp -- the water motor's step.
#include "motion/CharacterMotorSwimming.h"

#include <cmath>

#include "platform/core/Core.h"
#include "motion/CharacterCollider.h"

// Drives a capsule through water by rebuilding its velocity each step from the displacement the
// collider last made, then passing the adjusted velocity back to Move. Sinking is applied before
// rising, and the rise counts on it: while held, minus 15 and plus 30 leave 15 units per second
// squared upward. The collider must be on the same object, or the step does nothing.
void CharacterMotorSwimming::Awake() { character = GetComponent<CharacterCollider>(); }

void CharacterMotorSwimming::FixedUpdate() {
    CharacterCollider* c = character.get();
    const float dt = Time::deltaTime;
    if (!c || !(dt > 0.0f)) return;
    Vector3 velocity = c->GetDeltaPosition() / dt;
    ApplyMoving(velocity);
    ApplyGravity(velocity);
    ApplyEmersion(velocity);
    c->Move(velocity * dt);
}

void CharacterMotorSwimming::ApplyMoving(Vector3& velocity) const {
    // From 5 one way to 5 the other is a change of 10, just the limit, so even a full reversal
    // takes one step.
    const Vector3 change = Vector3::ClampMagnitude(inputMoveDirection * moveSpeed - Vector3(velocity.x, 0.0f, velocity.z),
                                                   maxAcceleration);
    velocity += change;
}

void CharacterMotorSwimming::ApplyGravity(Vector3& velocity) const {
    velocity.y = std::fmax(velocity.y - gravity * Time::deltaTime, -maxFallSpeed);
}

void CharacterMotorSwimming::ApplyEmersion(Vector3& velocity) const {
    // Twice gravity upward, so holding rises at up to the sinking limit.
    if (inputEmersion) velocity.y = std::fmin(velocity.y + 2.0f * gravity * Time::deltaTime, maxFallSpeed);
}
