// AnimatorController.h -- a state machine description: parameters, states with clips, transitions.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/AnimationClip.h"

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    AnimatorParameter() = default;
    AnimatorParameter(std::string name_, AnimatorParameterType type_, float defaultFloat_ = 0.0f, int defaultInt_ = 0,
                      bool defaultBool_ = false)
        : name(std::move(name_)), type(type_), defaultFloat(defaultFloat_), defaultInt(defaultInt_), defaultBool(defaultBool_) {}

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,         // bool true, or trigger set
    IfNot,      // bool false
    Greater,    // float or int above threshold
    Less,       // float or int below threshold
    Equals,     // int equal to threshold
    NotEqual,   // int not equal to threshold
};

struct AnimatorCondition {
    AnimatorCondition() = default;
    AnimatorCondition(AnimatorConditionMode mode_, std::string parameter_, float threshold_ = 0.0f)
        : mode(mode_), parameter(std::move(parameter_)), threshold(threshold_) {}

    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Fires when every condition holds (a transition without conditions always holds); the
// triggers its conditions read are used up. Transitions from any state are tried before those
// of the current state, each group in the order given; at most one fires per frame.
struct AnimatorTransition {
    AnimatorTransition() = default;
    AnimatorTransition(std::string from_, std::string to_, std::vector<AnimatorCondition> conditions_ = {},
                       bool canTransitionToSelf_ = true)
        : from(std::move(from_)), to(std::move(to_)), conditions(std::move(conditions_)), canTransitionToSelf(canTransitionToSelf_) {}

    std::string from;   // state name; empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // A transition into the state already playing restarts it; false skips it instead
    // (for bool-driven transitions from any state).
    bool canTransitionToSelf = true;
};

struct AnimatorState {
    AnimatorState() = default;
    AnimatorState(std::string name_, AnimationClip clip_, float speed_ = 1.0f, std::string next_ = {})
        : name(std::move(name_)), clip(std::move(clip_)), speed(speed_), next(std::move(next_)) {}

    std::string name;
    AnimationClip clip;
    float speed = 1.0f;   // multiplies the animator's speed; negative counts as 0
    // Where a clip that does not loop goes when it ends; empty: the default state. The default
    // state itself, with `next` empty, holds its last frame.
    std::string next;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;   // empty: the first state

    const AnimatorState* FindState(std::string_view name) const {
        for (const AnimatorState& s : states)
            if (s.name == name) return &s;
        return nullptr;
    }
    const AnimatorState* DefaultState() const {
        if (const AnimatorState* s = FindState(defaultState)) return s;
        return states.empty() ? nullptr : &states.front();
    }
};
