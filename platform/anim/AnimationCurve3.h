// AnimationCurve3.h -- a keyed 3-vector track that a clip plays onto a transform property.
#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector3.h"

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct Keyframe3 {
    float time = 0.0f;   // seconds into the clip
    Vector3 value;
};

// Linear between keys, held flat before the first and after the last. Keys must be in time order.
struct AnimationCurve3 {
    std::string path;   // child path from the animator's object ("" is the object itself, "a/b" a grandchild)
    AnimatedProperty property = AnimatedProperty::LocalScale;
    std::vector<Keyframe3> keys;

    Vector3 Evaluate(float time) const;
};
