// AnimatorPlayback.h -- the running state machine of one animator: current state, clip time, events.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorParameters.h"

// A pure core, driven by time given to it. Each Advance(dt) with dt > 0:
//   1. tries the transitions once (AnimatorTransition) and enters the state of the first that
//      holds, at clip time 0;
//   2. moves the clip time on by dt × the state's speed. Every event whose time is reached goes
//      out, in time order, exactly once per play — also when one step passes several events or
//      ends the clip: a looping clip wraps and plays its events again, a clip that ends enters
//      its next state with the time left over. An event at time 0 goes out in the frame its
//      play begins.
// With dt ≤ 0 (paused) nothing happens at all. At most kMaxClipEndsPerAdvance clip ends are
// played per call (the rest of a huge step is dropped), so clips of tiny or zero length cannot
// stall a frame.
class AnimatorPlayback {
public:
    static constexpr int kMaxClipEndsPerAdvance = 64;

    // Receives an event's function name; answers whether to keep advancing (false once the
    // receiver changed the state itself, was switched off, or went away).
    using EventSink = std::function<bool(const std::string&)>;
    // Told of every clip that plays to its end, before the next play begins.
    using EndSink = std::function<void(const AnimatorState&)>;

    // Enters the controller's default state at time 0 (no controller: no state).
    void Bind(const AnimatorController* controller);

    void Advance(float dt, AnimatorParameters& parameters, const EventSink& sink, const EndSink& ended = {});
    // Enters `state` at `normalizedTime` of its clip; events before that point are skipped.
    // Unknown names are ignored. Returns whether the state was found.
    bool Play(std::string_view state, float normalizedTime = 0.0f);

    const AnimatorState* state() const { return state_; }
    const std::string& stateName() const;
    // Seconds into the current play of the clip.
    float time() const { return time_; }
    // Fraction of the clip played, 0 to 1 (within the current cycle for a looping clip).
    float normalizedTime() const;
    // Number of times Play() changed the state; an event sink compares it to notice.
    unsigned playCount() const { return plays_; }

private:
    void Enter(const AnimatorState* s, float time);
    bool TryTransition(AnimatorParameters& parameters);
    // Sends the events up to `t` (inclusive); false when the sink asked to stop.
    bool FireUpTo(float t, const EventSink& sink);
    // The state a finished clip goes to; null when it holds.
    const AnimatorState* NextAfterEnd() const;

    const AnimatorController* controller_ = nullptr;
    const AnimatorState* state_ = nullptr;
    float time_ = 0.0f;
    std::vector<const AnimationEvent*> events_;   // of the current clip, by time
    size_t next_event_ = 0;
    unsigned plays_ = 0;
};
