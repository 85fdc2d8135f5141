// AnimationSystem.cpp -- the per-frame animator pass.
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {
// Keeps a list of enabled animators and advances them once per frame. Each animator stores its
// system and its slot in the list, so leaving needs no search, and these must change together with
// the list. A departure leaves a null that is squeezed out before or after a pass, never during
// one. The newest system is the current one and gives way to its predecessor when destroyed.
AnimationSystem* g_animation = nullptr;
}

AnimationSystem::AnimationSystem() : previous_(g_animation) {
    g_animation = this;
    if (!Scene::HasCurrent()) return;
    Scene::Current().ForEachActiveComponent([this](Component& c) {
        if (auto* a = dynamic_cast<Animator*>(&c); a && a->enabled()) Add(*a);
    });
}

AnimationSystem::~AnimationSystem() {
    for (Animator* a : members_)
        if (a) {
            // Cleared so that an animator disabled later does not call into a destroyed system.
            a->system_ = nullptr;
            a->slot_ = -1;
        }
    if (g_animation == this) g_animation = previous_;
}

AnimationSystem* AnimationSystem::Current() { return g_animation; }

void AnimationSystem::Add(Animator& a) {
    if (a.system_ == this) return;
    // An animator belongs to one system at a time, as it has room for a single slot.
    if (a.system_) a.system_->Remove(a);
    a.system_ = this;
    a.slot_ = static_cast<int32_t>(members_.size());
    members_.push_back(&a);
}

void AnimationSystem::Remove(Animator& a) {
    if (a.system_ != this) return;
    members_[static_cast<size_t>(a.slot_)] = nullptr;   // the pass may be walking the list
    ++holes_;
    a.system_ = nullptr;
    a.slot_ = -1;
}

void AnimationSystem::Compact() {
    if (holes_ == 0) return;
    size_t out = 0;
    for (Animator* a : members_)
        if (a) {
            // Slots must follow the move: in [A, null, C], C goes from 2 to 1, and a stale slot
            // would make Remove clear the wrong entry. Join order is kept.
            a->slot_ = static_cast<int32_t>(out);
            members_[out++] = a;
        }
    members_.resize(out);
    holes_ = 0;
}

void AnimationSystem::AfterLateUpdate() { AdvanceAll(Time::deltaTime, Time::unscaledDeltaTime); }

void AnimationSystem::AdvanceAll(float scaledSeconds, float unscaledSeconds) {
    Compact();
    const size_t n = members_.size();   // those joining during the pass wait for the next frame
    // Walks by index, since an animator joining from an event may make the vector reallocate.
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = members_[i])
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledSeconds : scaledSeconds);
    Compact();
}
