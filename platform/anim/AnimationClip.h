// AnimationClip.h -- a clip: its length, whether it loops, its events and its transform tracks.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/AnimationCurve3.h"

// At `time` seconds into the clip the message `function` goes to every component of the
// animator's object (Component::ReceiveMessage), once per play of the clip.
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
};

struct AnimationClip {
    AnimationClip() = default;
    AnimationClip(std::string name_, float length_, bool loop_ = false, std::vector<AnimationEvent> events_ = {},
                  std::vector<AnimationCurve3> curves_ = {})
        : name(std::move(name_)), length(length_), loop(loop_), events(std::move(events_)), curves(std::move(curves_)) {}

    std::string name;
    float length = 1.0f;   // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;     // any order; equal times fire in the order given
    std::vector<AnimationCurve3> curves;    // optional
};
