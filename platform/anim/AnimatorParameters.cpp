// AnimatorParameters.cpp -- parameter values and transition conditions.
#include "platform/anim/AnimatorParameters.h"

// Keeps the named parameter values of one animator and answers whether its transitions may fire.
// Reset builds the list from a controller's declarations, the setters go through Writable, which
// checks the type or creates the entry, and the getters and Holds look names up with Find. A
// caller tests a transition with HoldsAll and, once it takes it, calls Consume to clear the
// triggers it read.
void AnimatorParameters::Reset(const AnimatorController* controller) {
    // The old values move aside so that Find below sees just the new list. Names the new
    // controller does not declare are dropped, and a null controller leaves the list empty.
    std::vector<Value> old;
    old.swap(values_);
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters) {
        if (Find(p.name)) continue;   // declared twice: the first wins
        // The bool default is masked by type, so a newly declared trigger starts unset even with
        // defaultBool true.
        Value v{p.name, p.type, p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool};
        for (const Value& o : old)
            if (o.name == p.name && o.type == p.type) v = o;
        values_.push_back(std::move(v));
    }
}

const AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name) const {
    for (const Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

AnimatorParameters::Value* AnimatorParameters::Find(std::string_view name) {
    for (Value& v : values_)
        if (v.name == name) return &v;
    return nullptr;
}

// The pointer goes into values_, so it holds only until the next push_back or Reset; the setters
// use it at once.
AnimatorParameters::Value* AnimatorParameters::Writable(std::string_view name, AnimatorParameterType type) {
    if (Value* v = Find(name)) return v->type == type ? v : nullptr;
    values_.push_back(Value{std::string(name), type});
    return &values_.back();
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Value* v = Writable(name, AnimatorParameterType::Bool)) v->b = value;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Value* v = Find(name);
    return v && (v->type == AnimatorParameterType::Bool || v->type == AnimatorParameterType::Trigger) && v->b;
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Value* v = Writable(name, AnimatorParameterType::Int)) v->i = value;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Value* v = Find(name);
    return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (Value* v = Writable(name, AnimatorParameterType::Float)) v->f = value;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Value* v = Find(name);
    return v && v->type == AnimatorParameterType::Float ? v->f : 0.0f;
}

void AnimatorParameters::SetTrigger(std::string_view name) {
    if (Value* v = Writable(name, AnimatorParameterType::Trigger)) v->b = true;
}

void AnimatorParameters::ResetTrigger(std::string_view name) {
    if (Value* v = Writable(name, AnimatorParameterType::Trigger)) v->b = false;
}

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
    const Value* v = Find(c.parameter);
    if (!v) return false;
    const float number = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
    switch (c.mode) {
        case AnimatorConditionMode::If: return v->b;
        // A trigger never satisfies IfNot, set or not.
        case AnimatorConditionMode::IfNot: return v->type == AnimatorParameterType::Bool && !v->b;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        // The threshold is cut to an int: 2.9 counts as 2, so an Int of 2 equals it.
        case AnimatorConditionMode::Equals: return v->type == AnimatorParameterType::Int && v->i == static_cast<int>(c.threshold);
        case AnimatorConditionMode::NotEqual: return v->type == AnimatorParameterType::Int && v->i != static_cast<int>(c.threshold);
    }
    return false;
}

bool AnimatorParameters::HoldsAll(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions)
        if (!Holds(c)) return false;
    return true;
}

// Separate from HoldsAll so that a transition which fails on one condition leaves its triggers set
// for a later try.
void AnimatorParameters::Consume(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        if (Value* v = Find(c.parameter); v && v->type == AnimatorParameterType::Trigger) v->b = false;
}
