// AnimationSystem.h -- advances every enabled animator once per frame, after the late callbacks.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/EngineSystem.h"

class Animator;

// Add one to the engine (Engine::AddSystem). Place in the frame: AfterLateUpdate, i.e. after
// the per-frame callbacks, the routines and the late callbacks, before visibility (when the
// visibility system was added after this one) and rendering. So a trigger set in any Update
// plays in the same frame, and animation events run after every script's frame step.
// Animators join in their OnEnable, in that order; at construction the system also takes in
// every enabled animator already in the current scene. An animator enabled during the pass
// (say by an event) first plays in the next frame.
class AnimationSystem : public EngineSystem {
public:
    AnimationSystem();
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static AnimationSystem* Current();

    void AfterLateUpdate() override;
    // Advances every member by `scaledSeconds` (or `unscaledSeconds` for UnscaledTime ones).
    void AdvanceAll(float scaledSeconds, float unscaledSeconds);

    void Add(Animator& a);
    void Remove(Animator& a);
    size_t size() const { return members_.size() - holes_; }

private:
    void Compact();

    std::vector<Animator*> members_;   // join order; null where one left
    size_t holes_ = 0;
    AnimationSystem* previous_ = nullptr;
};
