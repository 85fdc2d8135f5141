// CharacterInputController.h -- the player's touch controls into the land or the swimming motor.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Animator;
class CharacterCollider;
class CharacterMotor;
class CharacterMotorSwimming;
class Map;

// Every physics step: reads "Horizontal", "Vertical" and "Jump", turns presses and pending
// automatic jumps into the motor's jump request, and drives the swimming motor while the body is
// in water, the land motor otherwise (only one of them stays enabled). Put it on the object
// before the motors, so that its input reaches them in the same physics step.
class CharacterInputController : public Component {
public:
    // All four found at creation.
    Ref<CharacterCollider> character;
    Ref<CharacterMotor> motor;
    Ref<CharacterMotorSwimming> waterMotor;
    Ref<Map> map;
    // Game time of the last jump request.
    float jumpPressedTime = -100.0f;
    // Its bool "Move" is true while a movement axis is pressed; may stay unset.
    Ref<Animator> anim;

    // A pending automatic jump: raised by a touching step, consumed by the next input step.
    static inline bool auto_jump = false;
    // Automatic jumping allowed (the bag's toggle writes it too).
    static inline bool enable_autoJump = false;

    // Finds the parts, allows automatic jumping and aims at 60 frames per second.
    void Awake() override;
    // Keeps a "Jump" press of a frame with no physics step for the next step.
    void Update() override;
    void FixedUpdate() override;
    // Stops the land motor's wished move.
    void OnDisable() override;

    // The cell 20 % of the capsule height above the feet (nearest integer cell) holds a fluid.
    bool IsInWater() const;
    static void SetAutoJump(bool on) { enable_autoJump = on; }

private:
    // "Jump" went down since the last physics step.
    bool JumpWentDown();

    // A press seen by Update and not yet by a physics step.
    bool jump_pending_ = false;
    // The frame whose press a physics step has already taken.
    int jump_taken_frame_ = -1;
};
