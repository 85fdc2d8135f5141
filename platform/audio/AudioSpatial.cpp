// AudioSpatial.cpp -- inverse-distance attenuation with a fade to silence, equal-power pan.
#include "platform/audio/AudioSpatial.h"

#include <algorithm>
#include <cmath>

namespace AudioSpatial {

SpatialGain Locate(const AudioListenerPose& listener, Vector3 source) {
    const Vector3 to = source - listener.position;
    const float distance = to.magnitude();
    SpatialGain g;
    if (distance >= kMaxDistance) return SpatialGain{0.0f, 0.0f};
    g.gain = distance <= kReferenceDistance ? 1.0f : kReferenceDistance / distance;
    const float fade_start = kMaxDistance * 0.75f;
    if (distance > fade_start) g.gain *= (kMaxDistance - distance) / (kMaxDistance - fade_start);
    if (distance > 1e-5f) {
        // Near the head a sound is heard from both sides: the pan grows to its full value over the
        // reference distance.
        const float side = Vector3::Dot(to, listener.right) / distance;
        g.pan = std::clamp(side * std::min(1.0f, distance / kReferenceDistance), -1.0f, 1.0f);
    }
    return g;
}

StereoGain Pan(float gain, float pan) {
    constexpr float kQuarterPi = 0.78539816339f;
    const float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kQuarterPi;
    return StereoGain{gain * std::cos(a), gain * std::sin(a)};
}

}  // namespace AudioSpatial
