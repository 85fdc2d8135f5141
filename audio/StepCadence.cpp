// StepCadence.cpp -- one step per stride.
#include "audio/StepCadence.h"

#include <cmath>

bool StepCadence::Advance(float distance, bool grounded) {
    if (!grounded || !(distance > 0.0f)) return false;
    // A teleport (respawn, scene start) is no walk.
    if (distance > kStride * 4.0f) {
        walked_ = 0.0f;
        return false;
    }
    walked_ += distance;
    if (walked_ < kStride) return false;
    walked_ = std::fmod(walked_, kStride);
    return true;
}
