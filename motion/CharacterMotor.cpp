// CharacterMotor.cpp -- the land motor's step: moving, gravity, jumping, then the capsule move.
#include "motion/CharacterMotor.h"

#include <cmath>

#include "platform/core/Core.h"
#include "platform/input/Input.h"
#include "motion/CharacterCollider.h"

namespace {

// How long a jump request stays good, in seconds: a press just before landing still jumps.
constexpr float kJumpWindow = 0.2f;

}  // namespace

// The normal heights are copied here because ApplyJumping rewrites baseHeight and extraHeight on
// each step it runs. A later change to the normal jump must therefore go into the start_ fields;
// one written to baseHeight is lost at the next step.
void CharacterMotor::Awake() {
    character = GetComponent<CharacterCollider>();
    start_base_Height = baseHeight;
    start_extra_Height = extraHeight;
}

void CharacterMotor::FixedUpdate() {
    CharacterCollider* c = character.get();
    if (!c) return;
    if (!c->IsPlayer) JUMP();
    const float dt = Time::deltaTime;
    // JUMP has already run, so a zero-length step still consumes a juump request. The guard keeps
    // the division below from a zero or NaN step.
    if (!(dt > 0.0f)) return;
    Vector3 velocity = c->GetDeltaPosition() / dt;
    ApplyMoving(velocity);
    ApplyGravity(velocity);
    ApplyJumping(velocity, explosion);
    c->Move(velocity * dt);
}

bool CharacterMotor::IsGrounded() const {
    const CharacterCollider* c = character.get();
    return c && c->groundNormal.y > 0.0f;
}

float CharacterMotor::CalculateJumpVerticalSpeed(float height) const { return std::sqrt(2.0f * height * gravity); }

void CharacterMotor::JUMP() {
    const float now = Time::time;
    if (apply_jumping_inMotor) {
        if (juump) {
            jumpPressedTime = now;
            juump = false;
        } else {
            // With no new request the press time goes far into the past, so here a juump lasts for
            // this one step and not for the whole window.
            jumpPressedTime = -100.0f;
        }
    }
    inputJump = now - jumpPressedTime <= kJumpWindow;
    holdingInputJump = Input::GetButton("Jump");
}

void CharacterMotor::ApplyMoving(Vector3& velocity) const {
    const Vector3 desired = inputMoveDirection * moveSpeed;
    Vector3 change = desired - Vector3(velocity.x, 0.0f, velocity.z);
    // At a step of 0.02 s the ground limit is 20 * 0.02 = 0.4, so reaching 6 from rest takes 15
    // steps.
    change = Vector3::ClampMagnitude(change, GetMaxAcceleration(IsGrounded()) * Time::deltaTime);
    velocity += change;
}

void CharacterMotor::ApplyGravity(Vector3& velocity) const {
    velocity.y = std::fmax(velocity.y - gravity * Time::deltaTime, -maxFallSpeed);
    // On the ground an upward push-out of the last move must not become lift. The small downward
    // speed that gravity leaves is needed: the collider records ground only on downward moves.
    if (IsGrounded()) velocity.y = std::fmin(velocity.y, 0.0f);
}

void CharacterMotor::ApplyJumping(Vector3& velocity, bool explosionHeights) {
    if (explosionHeights) {
        baseHeight = 3.0f;
        extraHeight = 3.5f;
    } else {
        baseHeight = start_base_Height;
        extraHeight = start_extra_Height;
    }
    const bool grounded = IsGrounded();
    const float now = Time::time;
    if (grounded || jumping) {
        // Needs ApplyGravity to have run first, since it adds back what that took. With height 1,
        // extra 1.4 and gravity 20 the take-off speed is about 6.32, so holding works for about
        // 0.22 s.
        if (jumping) {
            // Holding the button cancels gravity, for at most extraHeight / take-off speed.
            if (holdingInputJump && now < jumpStartTime + extraHeight / CalculateJumpVerticalSpeed(baseHeight))
                velocity.y += gravity * Time::deltaTime;
        } else if (inputJump) {
            jumping = true;
            jumpStartTime = now;
            velocity.y = 0.0f;
            velocity.y += CalculateJumpVerticalSpeed(baseHeight);
            // Leaves before the reset below: the ground record is still that of the last move, so
            // grounded would clear jumping at once.
            return;
        }
    }
    if (grounded || velocity.y <= 0.0f) jumping = false;
}
