// JoystickMove.cpp -- the walk step.
#include "player/JoystickMove.h"

#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"

namespace {

// Units per second at full tilt.
constexpr float kSpeed = 4.0f;

}  // namespace

// Facing is tracked in this flag alone and the scale's sign is not read back, so the figure has to
// start unmirrored for the two to agree.
void JoystickMove::Start() { is_right = true; }

void JoystickMove::Update() {
    const float h = Input::GetAxis("Horizontal");
    const float v = Input::GetAxis("Vertical");
    Animator* a = anim_player.get();
    if (h == 0.0f && v == 0.0f) {
        if (a) a->SetInteger("Walk", 0);
        return;
    }
    Transform& t = transform();
    // Flips only when the input disagrees with is_right, so holding one direction does not mirror
    // the figure again each frame. Purely vertical movement (h = 0) keeps the last facing.
    if ((h > 0.0f && !is_right) || (h < 0.0f && is_right)) {
        Vector3 scale = t.localScale();
        scale.x = -scale.x;
        t.SetLocalScale(scale);
        is_right = h > 0.0f;
    }
    if (a) a->SetInteger("Walk", 1);
    t.Translate(Vector3(h, v, 0.0f) * (Time::deltaTime * kSpeed), Space::Self);
}
