// AnimationCurve3.cpp -- sampling a keyed track.
#include "platform/anim/AnimationCurve3.h"

// Finds the first key at or after the time and blends from the key before it: with 0 at 1 s and 10
// at 3 s, 1.5 s gives 2.5.
Vector3 AnimationCurve3::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe3& a = keys[i - 1];
        const Keyframe3& b = keys[i];
        // Where two later keys share a time, that exact time gives the first one's value and any
        // later time starts from the second.
        if (time <= b.time) {
            float span = b.time - a.time;
            float t = span > 0.0f ? (time - a.time) / span : 1.0f;
            return Vector3::LerpUnclamped(a.value, b.value, t);
        }
    }
    return keys.back().value;
}
