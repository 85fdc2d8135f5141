// RoutineScheduler.h -- keeps every started routine and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/routine/Routine.h"

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running engine.
    static RoutineScheduler& Current();

    // Runs `routine` at once until its first co_await; null owner is allowed for tests.
    Coroutine Start(Component* owner, Routine routine);
    void Stop(RoutineTask* task);
    void StopAll(Component* owner);
    void StopEverything();

    // The routine phase of a frame: frame, second, real-time, condition and task waits.
    void ResumeFrame();
    // Right after a physics step: the fixed-step waits.
    void ResumeFixed();

    size_t count() const { return live_; }
    uint64_t fixed_steps() const { return fixed_steps_; }

private:
    void Resume(RoutineTask* task);
    void AfterResume(RoutineTask* task);
    void Finish(RoutineTask* task);
    void Compact();

    std::vector<RoutineTask*> tasks_;   // in start order; ended ones stay until compacted
    size_t live_ = 0;
    uint64_t fixed_steps_ = 0;
    RoutineScheduler* previous_ = nullptr;
};
