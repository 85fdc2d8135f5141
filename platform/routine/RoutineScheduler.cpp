// RoutineScheduler.cpp -- start, resume and end of timed routines.
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace {
// Runs coroutines as tasks: each one runs at once up to its first wait, then a frame pass or a
// fixed-step pass resumes it when that wait is over. Ending a task marks it dead and destroys its
// frame, but its record stays in the task list until compaction, so passes can walk the list by
// index while routines start and stop others. The newest scheduler built is the current one and
// hands back to its predecessor when destroyed.
RoutineScheduler* g_current = nullptr;
// A hair of slack so that a wait of k frame times wakes on the k-th frame despite rounding.
constexpr double kTimeSlack = 1e-7;
}  // namespace

namespace routine_detail {
double ScaledTime() { return Time::timeAsDouble(); }
double RealTime() { return Time::realtimeAsDouble(); }
uint64_t FrameCount() { return static_cast<uint64_t>(Time::frameCount); }
uint64_t FixedStepCount() { return g_current ? g_current->fixed_steps() : 0; }
}  // namespace routine_detail

RoutineScheduler::RoutineScheduler() : previous_(g_current) { g_current = this; }

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    Compact();
    if (g_current == this) g_current = previous_;
}

RoutineScheduler& RoutineScheduler::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

Coroutine RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    auto* task = new RoutineTask;
    task->root = h;
    task->leaf = h;
    task->owner = owner;
    task->link->task = task;
    h.promise().task = task;
    tasks_.push_back(task);
    ++live_;
    if (owner) owner->routines_.push_back(task);
    // The handle is taken before the first resume because the routine may end inside it. Finish
    // then clears link->task, so the caller gets a handle to an ended routine.
    Coroutine handle(task->link);
    Resume(task);
    return handle;
}

void RoutineScheduler::Resume(RoutineTask* task) {
    task->wait = RoutineTask::Wait::None;
    task->until = nullptr;
    task->waited_on.reset();
    task->running = true;
    task->leaf.resume();
    task->running = false;
    AfterResume(task);
}

void RoutineScheduler::AfterResume(RoutineTask* task) {
    if (task->done || task->stopped) {
        // The exception is rethrown only after Finish, so whoever resumed the task, Start
        // included, sees it with the routine already torn down.
        std::exception_ptr error = task->error;
        Finish(task);
        if (error) std::rethrow_exception(error);
    }
}

void RoutineScheduler::Stop(RoutineTask* task) {
    if (!task) return;
    // A coroutine frame may be destroyed only while suspended, so a routine that stops itself is
    // just flagged here and AfterResume finishes it.
    if (task->running) {
        task->stopped = true;   // ended when it next suspends
        return;
    }
    Finish(task);
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!owner) return;
    // Finish() edits owner->routines_, so work on a copy.
    std::vector<RoutineTask*> mine = owner->routines_;
    for (RoutineTask* t : mine) Stop(t);
}

void RoutineScheduler::StopEverything() {
    // Indexed against the live size, because destructors run by Finish may start routines and grow
    // the list.
    for (size_t i = 0; i < tasks_.size(); ++i) Stop(tasks_[i]);
}

void RoutineScheduler::Finish(RoutineTask* task) {
    if (task->dead) return;
    // Set before the frame is destroyed: a destructor in it that stops this same task returns at
    // the check above, and live_ drops once.
    task->dead = true;
    --live_;
    if (task->owner) {
        auto& mine = task->owner->routines_;
        mine.erase(std::remove(mine.begin(), mine.end(), task), mine.end());
    }
    task->link->task = nullptr;
    task->until = nullptr;
    // Destroying the root frame destroys every nested routine it is awaiting.
    task->root.destroy();
}

void RoutineScheduler::Compact() {
    // remove_if tests each element exactly once, so deleting inside the predicate frees each dead
    // task once. The survivors keep their start order.
    auto keep = std::remove_if(tasks_.begin(), tasks_.end(), [](RoutineTask* t) {
        if (!t->dead) return false;
        delete t;
        return true;
    });
    tasks_.erase(keep, tasks_.end());
}

void RoutineScheduler::ResumeFrame() {
    // Ten steps of 0.1 add up to 0.9999999999999999, which would miss a wake time of 1.0 without
    // the slack.
    const double now = Time::timeAsDouble() + kTimeSlack;
    const double real_now = Time::realtimeAsDouble() + kTimeSlack;
    const uint64_t frame = static_cast<uint64_t>(Time::frameCount);
    // Routines started during this pass already ran to their first wait.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i];
        if (t->dead) continue;
        bool due = false;
        switch (t->wait) {
            case RoutineTask::Wait::Frame: due = frame >= t->wake_frame; break;
            case RoutineTask::Wait::Seconds: due = now >= t->wake_time; break;
            case RoutineTask::Wait::Realtime: due = real_now >= t->wake_time; break;
            case RoutineTask::Wait::Until: due = t->until && t->until(); break;
            // Finish clears the link of an ended task. A waiter later in the list wakes in this
            // same pass, an earlier one in the next.
            case RoutineTask::Wait::OtherTask: due = !t->waited_on || !t->waited_on->task; break;
            case RoutineTask::Wait::None:
            case RoutineTask::Wait::FixedStep: break;
        }
        // The predicate may have stopped this very task.
        if (due && !t->dead) Resume(t);
    }
    Compact();
}

void RoutineScheduler::ResumeFixed() {
    // Counted before the scan: a task with wake_fixed 5 resumes in the call that raises the
    // counter from 4 to 5.
    ++fixed_steps_;
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask* t = tasks_[i];
        if (!t->dead && t->wait == RoutineTask::Wait::FixedStep && fixed_steps_ >= t->wake_fixed) Resume(t);
    }
    Compact();
}
