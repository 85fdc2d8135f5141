// ViewFog.h -- keeps the fog closing at the camera's far clipping distance.
#pragma once

#include "platform/core/Component.h"

// On the player camera. The view-distance slider changes the far plane at any time; the fog ends
// there too, so that the world's edge fades into the horizon instead of being cut off.
class ViewFog : public Component {
public:
    // Where the fog starts, as a fraction of the far distance.
    float startFraction = 0.55f;

    void LateUpdate() override;
};
