// SwipeTrail.h -- draws the swipe being made on the catching screen: a line of dots from where it began.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GameObject;

// On a constant-pixel canvas: one canvas unit is one screen pixel. Follows the primary touch
// (finger 0; a left-button drag on the desktop) while its canvas shows.
class SwipeTrail : public Component {
public:
    static constexpr int kDots = 14;
    std::vector<Ref<GameObject>> dots;   // made by Build, hidden while no swipe is under way

    static SwipeTrail* Build(GameObject& canvas);
    void Update() override;
    void OnDisable() override;

private:
    void Hide();
    bool down_ = false;
    float from_x_ = 0, from_y_ = 0;
};
