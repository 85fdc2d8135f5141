// CharacterMotorSwimming.h -- the water motor: swim at a fixed speed, rise while held, else sink.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class CharacterCollider;

// Runs once per physics step while enabled; the input controller enables it instead of the land
// motor while the player's body is in water. No ground test and no jump.
class CharacterMotorSwimming : public Component {
public:
    // Top horizontal speed, units per second; reached at once (the change is not scaled by time).
    static constexpr float moveSpeed = 5.0f;
    // Largest horizontal velocity change in one step, units per second.
    static constexpr float maxAcceleration = 10.0f;
    static constexpr float gravity = 15.0f;
    // Largest sinking and rising speed, units per second.
    static constexpr float maxFallSpeed = 4.0f;

    // Found at creation.
    Ref<CharacterCollider> character;
    // Wished direction in world space, length at most 1.
    Vector3 inputMoveDirection;
    // The jump button is held: rise.
    bool inputEmersion = false;

    void Awake() override;
    void FixedUpdate() override;

    // The per-step velocity stages, in their order.
    void ApplyMoving(Vector3& velocity) const;
    void ApplyGravity(Vector3& velocity) const;
    void ApplyEmersion(Vector3& velocity) const;
};
