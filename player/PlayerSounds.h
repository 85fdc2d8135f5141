// PlayerSounds.h -- the player's footsteps by the ground underfoot, jumps, landings and splashes.
#pragma once

#include "audio/StepCadence.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

class CharacterInputController;
class CharacterMotor;
class Map;

// On the player's body after the motors, so that each physics step reads the move they made.
// A footstep falls every StepCadence::kStride units walked on the ground (or swum in water), with
// the sound of the block under the feet; a landing after more than kLandAfter seconds in the air
// sounds, and so does going into water.
class PlayerSounds : public Component {
public:
    static constexpr float kLandAfter = 0.2f;   // seconds airborne before a landing is heard

    // Found at creation.
    Ref<CharacterMotor> motor;
    Ref<CharacterInputController> controller;
    Ref<Map> map;

    void Awake() override;
    void FixedUpdate() override;

    // The block name under a character whose feet are at `feet` (empty when there is none).
    static const char* GroundUnder(const Map& map, Vector3 feet);

    int stepsTaken() const { return steps_; }

private:
    StepCadence cadence_;
    Vector3 last_;
    bool started_ = false;
    bool was_grounded_ = true;
    bool was_jumping_ = false;
    bool was_in_water_ = false;
    float airborne_ = 0.0f;
    int steps_ = 0;
};
