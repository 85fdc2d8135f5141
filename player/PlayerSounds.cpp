// PlayerSounds.cpp -- the step rhythm and the moments of jumps, landings and splashes.
#include "player/PlayerSounds.h"

#include <cmath>

#include "audio/GameSound.h"
#include "audio/SoundMaterial.h"
#include "motion/CharacterMotor.h"
#include "platform/core/Core.h"
#include "platform/math/Mathf.h"
#include "player/CharacterInputController.h"
#include "world/Block.h"
#include "world/Map.h"

namespace {

// Beyond this no chunk can exist, and a cell coordinate would not fit an int.
constexpr float kLargestCell = 1e9f;

}  // namespace

void PlayerSounds::Awake() {
    motor = GetComponent<CharacterMotor>();
    controller = GetComponent<CharacterInputController>();
    map = FindObjectOfType<Map>();
}

const char* PlayerSounds::GroundUnder(const Map& map, Vector3 feet) {
    if (!(std::fabs(feet.x) < kLargestCell && std::fabs(feet.y) < kLargestCell && std::fabs(feet.z) < kLargestCell))
        return "";
    // The feet stand on the top face of cell Y, at Y + 0.5; a little below it is that cell even
    // when the capsule rests a hair above or inside the face.
    const Block* b =
        map.GetBlock(Mathf::RoundToInt(feet.x), Mathf::RoundToInt(feet.y - 0.6f), Mathf::RoundToInt(feet.z)).block;
    return b ? b->name.c_str() : "";
}

void PlayerSounds::FixedUpdate() {
    const Vector3 now = transform().position();
    if (!started_) {
        started_ = true;
        last_ = now;
    }
    const Vector3 moved = now - last_;
    last_ = now;
    const float walked = std::sqrt(moved.x * moved.x + moved.z * moved.z);

    const CharacterInputController* c = controller.get();
    const bool in_water = c && c->IsInWater();
    const CharacterMotor* m = motor.get();
    const bool grounded = in_water || (m && m->enabled() && m->IsGrounded());
    const bool jumping = m && m->jumping;

    if (in_water && !was_in_water_) GameSound::At(Sfx::Splash, now);
    if (jumping && !was_jumping_) GameSound::At(Sfx::Jump, now);
    if (!grounded) airborne_ += Time::deltaTime;
    if (grounded && !was_grounded_ && !in_water) {
        if (airborne_ > kLandAfter) GameSound::At(Sfx::Land, now);
        cadence_.Restart();
    }
    if (grounded) airborne_ = 0.0f;

    if (cadence_.Advance(walked, grounded)) {
        ++steps_;
        const Map* world = map.get();
        const SoundMaterial ground =
            in_water ? SoundMaterial::Water : MaterialOfBlock(world ? GroundUnder(*world, now) : "");
        GameSound::At(StepFor(ground), now);
    }
    was_grounded_ = grounded;
    was_jumping_ = jumping;
    was_in_water_ = in_water;
}
