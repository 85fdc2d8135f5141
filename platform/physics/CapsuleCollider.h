// CapsuleCollider.h -- a capsule volume along one local axis (0 x, 1 y, 2 z).
#pragma once

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    Vector3 center;         // local space
    float radius = 0.5f;    // local units; scaled by the larger of the two cross axes
    float height = 2.0f;    // end to end, caps included; scaled along `direction`
    int direction = 1;      // 0 x, 1 y, 2 z; other values read as y

    WorldShape worldShape() const override;
};
