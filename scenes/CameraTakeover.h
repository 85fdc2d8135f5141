// CameraTakeover.h -- a camera that, while it lives, is the one the game sees through.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Camera;

// On a temporary camera tagged "MainCamera": enabling it switches the current main camera off
// (so it stops drawing and the temporary one counts for visibility), and its end switches that
// camera back on.
class CameraTakeover : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> replaced_;
};
