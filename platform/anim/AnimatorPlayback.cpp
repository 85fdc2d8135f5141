// AnimatorPlayback.cpp -- transitions, clip time, clip ends and events.
#include "platform/anim/AnimatorPlayback.h"

#include <algorithm>

namespace {
// Runs an animator's state machine: Bind enters the default state, Advance tries the transitions
// and then plays clip time, and Play jumps to a named state. They change state through Enter,
// which also rebuilds the sorted event list that FireUpTo walks. States and events are pointers
// into the controller, which must outlive the binding unchanged.
const std::string kNoState;
}

void AnimatorPlayback::Bind(const AnimatorController* controller) {
    controller_ = controller;
    state_ = nullptr;
    events_.clear();
    next_event_ = 0;
    time_ = 0.0f;
    if (controller_) Enter(controller_->DefaultState(), 0.0f);
}

const std::string& AnimatorPlayback::stateName() const { return state_ ? state_->name : kNoState; }

float AnimatorPlayback::normalizedTime() const {
    if (!state_) return 0.0f;
    float len = state_->clip.length;
    // A clip without length counts as fully played, which also avoids dividing by zero.
    return len > 0.0f ? std::clamp(time_ / len, 0.0f, 1.0f) : 1.0f;
}

void AnimatorPlayback::Enter(const AnimatorState* s, float time) {
    state_ = s;
    time_ = time;
    events_.clear();
    next_event_ = 0;
    if (!s) return;
    for (const AnimationEvent& e : s->clip.events) events_.push_back(&e);
    // Stable, so events at the same time go out in the order the clip lists them.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    while (next_event_ < events_.size() && events_[next_event_]->time < time) ++next_event_;
}

bool AnimatorPlayback::Play(std::string_view name, float normalizedTime) {
    if (!controller_) return false;
    const AnimatorState* s = controller_->FindState(name);
    if (!s) return false;
    float len = std::max(0.0f, s->clip.length);
    Enter(s, std::clamp(normalizedTime, 0.0f, 1.0f) * len);
    // Tells FireUpTo of a jump even when it lands in the same state, where comparing state_ alone
    // would show nothing.
    ++plays_;
    return true;
}

bool AnimatorPlayback::TryTransition(AnimatorParameters& parameters) {
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : controller_->transitions) {
            const bool any = t.from.empty();
            if (pass == 0 ? !any : (any || t.from != state_->name)) continue;
            const AnimatorState* target = controller_->FindState(t.to);
            if (!target || (target == state_ && !t.canTransitionToSelf)) continue;
            if (!parameters.HoldsAll(t)) continue;
            parameters.Consume(t);
            Enter(target, 0.0f);
            return true;
        }
    return false;
}

bool AnimatorPlayback::FireUpTo(float t, const EventSink& sink) {
    const unsigned plays = plays_;
    const AnimatorState* playing = state_;
    while (next_event_ < events_.size() && events_[next_event_]->time <= t) {
        // The cursor moves before the sink runs, since a handler may call Play, which rebuilds the
        // list and resets the cursor.
        const AnimationEvent* e = events_[next_event_++];
        if (!sink(e->function) || plays_ != plays || state_ != playing) return false;
    }
    return true;
}

const AnimatorState* AnimatorPlayback::NextAfterEnd() const {
    if (!state_->next.empty()) return controller_->FindState(state_->next);
    const AnimatorState* home = controller_->DefaultState();
    return home == state_ ? nullptr : home;
}

void AnimatorPlayback::Advance(float dt, AnimatorParameters& parameters, const EventSink& sink, const EndSink& ended) {
    // Written as a negation so that a NaN dt is refused too.
    if (!state_ || !(dt > 0.0f)) return;
    TryTransition(parameters);
    float left = dt;   // animator seconds still to play; each state turns them into clip time
    for (int ends = 0; ends <= kMaxClipEndsPerAdvance; ++ends) {
        const float speed = std::max(0.0f, state_->speed);
        const float len = state_->clip.length;
        const float end = time_ + left * speed;
        if (speed == 0.0f || (len > 0.0f && end < len)) {
            time_ = std::min(end, std::max(0.0f, len));
            FireUpTo(time_, sink);
            return;
        }
        // The clip ends within this step.
        const float clip_end = std::max(0.0f, len);
        // Time past the end goes back to animator seconds, as the next state may have another
        // speed: at 0.2 of a 0.6 clip, speed 2 with 0.5 left gives end 1.2, so 0.6 / 2 = 0.3
        // remains.
        left = std::max(0.0f, end - clip_end) / speed;
        time_ = clip_end;
        // Going on after a stop would enter the next state over the one the handler chose.
        if (!FireUpTo(clip_end, sink)) return;
        if (ended) ended(*state_);
        if (ends == kMaxClipEndsPerAdvance) return;
        if (state_->clip.loop) {
            if (len <= 0.0f) return;   // a looping clip without length just holds
            Enter(state_, 0.0f);
            continue;
        }
        const AnimatorState* next = NextAfterEnd();
        if (!next) return;   // holds its last frame
        Enter(next, 0.0f);
    }
}
