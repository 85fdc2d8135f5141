// Contact.h -- a point on a block and a point on a character; their difference pushes them apart.
#pragma once

#include "platform/math/Vector3.h"

struct Contact {
    // The point on the block.
    Vector3 a;
    // The point on the character.
    Vector3 b;

    float sqrDistance() const { return (a - b).sqrMagnitude(); }
    // The displacement that takes the character's point onto the block's point.
    Vector3 delta() const { return a - b; }
};
