// SnareBallGo.cpp -- the free throw's cooldown and ball count.
#include "creatures/SnareBallGo.h"

#include <algorithm>

#include "audio/GameSound.h"
#include "economy/Bag.h"
#include "platform/core/Core.h"
#include "platform/input/Input.h"

// Runs a free ball throw on a button, limited by a cooldown and the bag's ball count. Awake looks
// up the camera transform, which gives the throw its direction, and the bag, which holds the
// count. Each frame, Update then hides the ball in hand when none are left, counts the cooldown
// down, handles the button and shows the ball again once a throw is possible.
void SnareBallGo::Awake() {
    if (GameObject* eye = GameObject::FindWithTag("MainCamera")) camerarot = &eye->transform();
    if (bags) bag = bags->GetComponent<Bag>();
}

void SnareBallGo::Update() {
    const bool has_ball = bag && bag->GetCountBalls() > 0;
    if (snareball_off_on && snareball_off_on->activeSelf() && !has_ball) snareball_off_on->SetActive(false);
    // Held at 0: a timer that sank for hours would never matter, but a count below 0 means nothing.
    time_off = std::max(0.0f, time_off - Time::deltaTime);
    if (Input::GetButtonDown("Snareball") && time_off <= 0.0f) {
        if (has_ball) {
            bag->DecreaseCountBalls();
            if (snareball_off_on) snareball_off_on->SetActive(false);
            time_off = kCooldown;
            if (point_go) GameSound::At(Sfx::BallThrow, point_go->position());
            if (snareball && point_go)
                Instantiate(*snareball, point_go->position(), camerarot ? camerarot->rotation() : Quaternion::identity());
        } else if (bag && bag->panel_NotEnoughBallsInWorld) {
            bag->panel_NotEnoughBallsInWorld->SetActive(true);
        }
    }
    // The count is read afresh because has_ball predates the throw above: after the last ball is
    // thrown, has_ball is still true.
    if (time_off <= 0.0f && bag && bag->GetCountBalls() > 0 && snareball_off_on && !snareball_off_on->activeSelf())
        snareball_off_on->SetActive(true);
}
