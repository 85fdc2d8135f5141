// UIAnimate.h -- the end of a UI animation: deactivates its own object.
#pragma once

#include "platform/core/Component.h"

class UIAnimate : public Component {
public:
    UIAnimate();
    // Also reachable by name, as an animation event calls it.
    void OFF_Image();
};
