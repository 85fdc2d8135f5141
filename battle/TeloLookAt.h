// TeloLookAt.h -- turns a creature body to face a point at once.
#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class TeloLookAt : public Component {
public:
    void LookAt(Vector3 target);
};
