// JoystickMove.h -- walks a flat figure across the screen plane with the movement axes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Animator;

// Every frame: with both axes at rest its animation integer "Walk" is 0; otherwise "Walk" is 1,
// the figure is mirrored to face the way "Horizontal" points, and it moves in its own space by
// (h, v, 0) at 4 units per second.
class JoystickMove : public Component {
public:
    // Faces right (+x of its own unmirrored space); true at start.
    bool is_right = true;
    // May stay unset.
    Ref<Animator> anim_player;

    void Start() override;
    void Update() override;
};
