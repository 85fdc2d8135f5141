// DelayedBlast.h -- the blasts' shared timeline: wait, switch the box on, off, then go.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class BoxCollider;
class MobletEnemy;

// From its first frame waits time_delay − time_destroy seconds (at least 0), keeps its box on for
// time_destroy seconds, then off for 1 s and destroys its object. While the box is on, the
// target's object entering it is hit once (Hit).
class DelayedBlast : public Component {
public:
    Ref<BoxCollider> bc;
    float time_delay = 1.0f;     // template, seconds
    float time_destroy = 0.5f;   // template, seconds

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

protected:
    virtual MobletEnemy* Target() const = 0;
    virtual void Hit(MobletEnemy& target) = 0;

private:
    Routine Timeline();
};
