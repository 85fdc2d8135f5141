// CharacterMotor.h -- the land motor: turns a wished direction and jump requests into capsule moves.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class CharacterCollider;

// A velocity integrator run once per physics step. Its velocity is not stored: each step starts
// from the displacement the collider actually made last step, so speed absorbed by collisions is
// lost. On the player the input controller writes the input fields; creature and bot AIs write
// inputMoveDirection, moveSpeed, apply_jumping_inMotor, juump and explosion directly.
class CharacterMotor : public Component {
public:
    // Found at creation.
    Ref<CharacterCollider> character;
    // Wished direction in world space; length at most 1 from the player's input.
    Vector3 inputMoveDirection;
    // A jump was requested within the last 0.2 s.
    bool inputJump = false;
    // The jump button is held, which extends a jump.
    bool holdingInputJump = false;
    // Use the explosion jump heights.
    bool explosion = false;
    // Top horizontal speed, units per second.
    float moveSpeed = 6.0f;
    // Velocity change per second on the ground and in the air.
    float maxGroundAcceleration = 20.0f;
    float maxAirAcceleration = 10.0f;
    // Units per second squared.
    float gravity = 20.0f;
    // Largest downward speed, units per second.
    float maxFallSpeed = 5.0f;
    // A non-player motor turns juump requests into jumps.
    bool apply_jumping_inMotor = false;
    // Game time of the last jump request.
    float jumpPressedTime = -100.0f;
    // Jump height reached by the take-off speed, and the extra height while the jump is held.
    float baseHeight = 1.0f;
    float extraHeight = 1.4f;
    bool jumping = false;
    // Game time of the take-off.
    float jumpStartTime = 0.0f;
    // The normal heights, copied from baseHeight and extraHeight at creation.
    float start_base_Height = 1.0f;
    float start_extra_Height = 1.4f;
    // One-shot jump request from an AI or from a touching obstacle.
    bool juump = false;

    void Awake() override;
    void FixedUpdate() override;

    bool IsGrounded() const;
    float GetMaxAcceleration(bool grounded) const { return grounded ? maxGroundAcceleration : maxAirAcceleration; }
    // Take-off speed that reaches `height`: sqrt(2 * height * gravity).
    float CalculateJumpVerticalSpeed(float height) const;
    // Non-player characters: turns a juump request into inputJump, when jumping in the motor is on.
    void JUMP();

    // The per-step velocity stages, in their order; dt is the step length.
    void ApplyMoving(Vector3& velocity) const;
    void ApplyGravity(Vector3& velocity) const;
    void ApplyJumping(Vector3& velocity, bool explosionHeights);
};
