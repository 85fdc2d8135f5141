// Animator.cpp -- parameters, events as messages, and transform tracks.
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// Connects an object's controller, parameters and playback to the frame pass. Enabling joins the
// current animation system; with none, the animator waits until one is constructed and collects
// it. The public calls first make sure that the assigned controller is the bound one, so a swap
// takes effect at the next call of any of them. Advancing then runs playback, which sends events
// to the object's components, and finally writes the current clip's tracks to the transforms.
void Animator::OnEnable() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(*this);
}

void Animator::OnDisable() {
    if (system_) system_->Remove(*this);
}

void Animator::EnsureBound() {
    // The flag makes the first call bind even when no controller is set, where the two pointers
    // are already equal.
    if (bound_once_ && bound_ == controller) return;
    bound_once_ = true;
    // The shared pointer is stored first because parameters and playback receive only raw
    // pointers, and it keeps the controller alive for them.
    bound_ = controller;
    parameters_.Reset(bound_.get());
    playback_.Bind(bound_.get());
}

// Binding comes first here and in the other accessors, so a value set right after a swap goes to
// the new controller's parameters and is not wiped by a later reset.
void Animator::SetBool(std::string_view name, bool value) {
    EnsureBound();
    parameters_.SetBool(name, value);
}

bool Animator::GetBool(std::string_view name) {
    EnsureBound();
    return parameters_.GetBool(name);
}

void Animator::SetInteger(std::string_view name, int value) {
    EnsureBound();
    parameters_.SetInteger(name, value);
}

int Animator::GetInteger(std::string_view name) {
    EnsureBound();
    return parameters_.GetInteger(name);
}

void Animator::SetFloat(std::string_view name, float value) {
    EnsureBound();
    parameters_.SetFloat(name, value);
}

float Animator::GetFloat(std::string_view name) {
    EnsureBound();
    return parameters_.GetFloat(name);
}

void Animator::SetTrigger(std::string_view name) {
    EnsureBound();
    parameters_.SetTrigger(name);
}

void Animator::ResetTrigger(std::string_view name) {
    EnsureBound();
    parameters_.ResetTrigger(name);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    EnsureBound();
    playback_.Play(stateName, normalizedTime);
}

const std::string& Animator::currentStateName() {
    EnsureBound();
    return playback_.stateName();
}

float Animator::normalizedTime() {
    EnsureBound();
    return playback_.normalizedTime();
}

void Animator::Advance(float frameSeconds) {
    EnsureBound();
    // Keep this controller alive while its events run, even if one replaces `controller`.
    std::shared_ptr<const AnimatorController> keep = bound_;
    // The speed scales the frame time: 0.02 s at speed 2 plays 0.04 s of the clip.
    playback_.Advance(
        frameSeconds * speed, parameters_,
        [this](const std::string& function) {
            gameObject().SendMessage(function);
            // Stop when a handler switched us off or swapped the controller.
            return isActiveAndEnabled() && bound_ == controller;
        },
        // A clip that ends leaves its tracks at their last keys.
        [this](const AnimatorState& s) { ApplyCurves(s, s.clip.length); });
    // Checked again because a handler may have disabled this animator or swapped its controller
    // during playback; the old clip must then not write its pose.
    if (isActiveAndEnabled() && bound_ == controller && playback_.state())
        ApplyCurves(*playback_.state(), playback_.time());
}

void Animator::ApplyCurves(const AnimatorState& s, float t) {
    for (const AnimationCurve3& c : s.clip.curves) {
        // The path is looked up at each call, so children added, renamed or removed between frames
        // are respected.
        Transform* target = c.path.empty() ? &transform() : transform().Find(c.path);
        // A missing child skips only its own track. A track without keys is skipped too, or
        // Evaluate's default value would overwrite the property.
        if (!target || c.keys.empty()) continue;
        Vector3 v = c.Evaluate(t);
        switch (c.property) {
            case AnimatedProperty::LocalPosition: target->SetLocalPosition(v); break;
            case AnimatedProperty::LocalEulerAngles: target->SetLocalEulerAngles(v); break;
            case AnimatedProperty::LocalScale: target->SetLocalScale(v); break;
        }
    }
}
