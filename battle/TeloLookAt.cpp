// TeloLookAt.cpp -- facing a point.
#include "battle/TeloLookAt.h"

#include "platform/core/Core.h"

void TeloLookAt::LookAt(Vector3 target) {
    // A target within 0.00001 units of the body gives no usable direction, so the rotation stays.
    if ((target - transform().position()).sqrMagnitude() < 1e-10f) return;
    transform().LookAt(target);
}
