// CatchingCam.h -- the throwing screen at a creature's camera point: swipes, held ball, throws.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Vector2.h"

class Bag;
class GameObject;

// Disabled until Initialize; acts only while enabled. The primary touch is finger 0 (on the
// desktop a left-button drag stands in for it).
class CatchingCam : public Component {
public:
    Ref<GameObject> ball_rg;        // the thrown ball, inactive while held
    Ref<GameObject> ball_off_on;    // the ball shown held
    Ref<GameObject> cam_destr;      // the running catch's temporary camera
    Ref<Bag> bag;
    Vector2 vec_down, vec_up;       // pixels, origin bottom-left
    float width_left = 0, width_right = 0, polovina = 0, hight = 0;
    float dlina_swipe = 0, ugol_swipe = 0;

    void Awake() override;
    void Update() override;

    void Initialize(GameObject* cam_Dest, Bag* bag_);
    // The throw of the swipe just recorded.
    void Ugol();

    // Called by the ball when it caught: the screen takes no more throws.
    void EndThrows();

private:
    void ComputeZones();
    void SetBagParentShown(bool shown) const;
};
