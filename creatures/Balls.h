// Balls.h -- a ball pickup in the world: five balls to the first hand that touches it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Bag;

class Balls : public Component {
public:
    static constexpr int kBalls = 5;

    Ref<Bag> bag;   // set by the scene; found at creation when unset

    void Awake() override;
    // One grant only: two "Hand" colliders entering in one step granted ten.
    void OnTriggerEnter(Collider& other) override;

    bool taken() const { return taken_; }

private:
    bool taken_ = false;
};
