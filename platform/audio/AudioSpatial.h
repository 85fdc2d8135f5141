// AudioSpatial.h -- distance attenuation and left/right pan of a sound seen from the listener.
#pragma once

#include "platform/math/Vector3.h"

struct AudioListenerPose {
    Vector3 position;
    Vector3 right = Vector3(1.0f, 0.0f, 0.0f);   // unit vector towards the listener's right ear
};

struct SpatialGain {
    float gain = 1.0f;   // 0 (out of hearing) to 1
    float pan = 0.0f;    // -1 full left, 0 centre, +1 full right
};

struct StereoGain {
    float left = 0.0f;
    float right = 0.0f;
};

namespace AudioSpatial {

// Full loudness within this distance (world units); beyond it the gain falls as
// kReferenceDistance / distance, and reaches 0 at kMaxDistance through a linear fade over the
// last quarter, so that a sound never stops with an audible step at the edge.
inline constexpr float kReferenceDistance = 2.0f;
inline constexpr float kMaxDistance = 48.0f;

SpatialGain Locate(const AudioListenerPose& listener, Vector3 source);

// Equal-power pan: left = cos(a), right = sin(a), a = (pan + 1) * pi / 4, each times `gain`;
// a centred sound gives both channels gain / sqrt(2). `pan` is clamped to [-1, 1].
StereoGain Pan(float gain, float pan);

}  // namespace AudioSpatial
