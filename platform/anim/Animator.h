// Animator.h -- the animation controller component: parameters, current state, clip events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorParameters.h"
#include "platform/anim/AnimatorPlayback.h"
#include "platform/core/Component.h"

enum class AnimatorUpdateMode {
    Normal,         // scaled frame time: holds while the game is paused
    UnscaledTime,   // unscaled frame time: user-interface animations that play during a pause
};

class AnimationSystem;

// Advanced once per frame by the AnimationSystem (add one to the engine), after the late
// callbacks, while enabled and its object active. Events are messages to the components of
// this animator's object: a component answers one by RegisterMessage(name, handler).
// The state machine is AnimatorPlayback; parameters are AnimatorParameters. Parameters and
// state survive disabling and deactivation. Works without a controller too: parameters are
// then kept and read, and there is no state.
class Animator : public Component {
public:
    // Template data, shared between the copies of a template; not to be changed once an
    // animator uses it. Replacing it starts over from its default state at the next use.
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;   // multiplies the frame time
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    void OnEnable() override;
    void OnDisable() override;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Starts `stateName` at once at `normalizedTime`; unknown names are ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);

    // The state playing ("" without a controller) and how far into its clip (0 to 1).
    const std::string& currentStateName();
    float normalizedTime();
    bool IsInState(std::string_view stateName) { return currentStateName() == stateName; }

    // One frame of `frameSeconds` (before `speed`): transitions, clip time, events, tracks.
    void Advance(float frameSeconds);

private:
    friend class AnimationSystem;

    void EnsureBound();
    void ApplyCurves(const AnimatorState& state, float time);

    std::shared_ptr<const AnimatorController> bound_;
    AnimatorParameters parameters_;
    AnimatorPlayback playback_;
    bool bound_once_ = false;
    AnimationSystem* system_ = nullptr;
    int32_t slot_ = -1;
};
