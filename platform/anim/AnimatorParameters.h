// AnimatorParameters.h -- the named bool, int, float and trigger values of one animator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"

// A parameter has one type. Setting a name the controller does not declare creates it with
// the type of the setter; setting a declared name through a setter of another type is ignored.
// Reading an absent name, or one of another type, gives false, 0 or 0.0; a trigger reads as a
// bool while it is set.
class AnimatorParameters {
public:
    // The declared parameters with their defaults; values already held under the same name
    // and type are kept.
    void Reset(const AnimatorController* controller);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    bool Holds(const AnimatorCondition& condition) const;
    bool HoldsAll(const AnimatorTransition& transition) const;
    // Uses up the triggers that the transition's conditions read.
    void Consume(const AnimatorTransition& transition);

private:
    struct Value {
        std::string name;
        AnimatorParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    const Value* Find(std::string_view name) const;
    Value* Find(std::string_view name);
    // The value under `name` if it has `type`, a new one if the name is absent, else null.
    Value* Writable(std::string_view name, AnimatorParameterType type);

    std::vector<Value> values_;
};
