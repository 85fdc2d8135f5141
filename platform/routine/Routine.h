// Routine.h -- timed routines as C++20 coroutines, and the awaitables they suspend on.
//
// A routine is a member function returning Routine, started with Component::StartCoroutine.
// It runs synchronously until its first co_await, is resumed by the engine between frames,
// and ends when it returns, when it is stopped, or when its component goes away.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RoutineTask;

// Shared between a running task and the Coroutine handles to it.
struct RoutineLink {
    RoutineTask* task = nullptr;   // null once the task has ended
};

// What a started routine is waiting for; the scheduler resumes it when that comes.
struct RoutineTask {
    enum class Wait { None, Frame, Seconds, Realtime, FixedStep, Until, OtherTask };

    std::coroutine_handle<> root;   // owned: the outermost routine's frame
    std::coroutine_handle<> leaf;   // the innermost suspended frame, resumed next
    Component* owner = nullptr;
    Wait wait = Wait::None;
    double wake_time = 0.0;         // Seconds: scaled time; Realtime: real time
    uint64_t wake_frame = 0;        // Frame: frame number
    uint64_t wake_fixed = 0;        // FixedStep: fixed-step number
    std::function<bool()> until;
    std::shared_ptr<RoutineLink> waited_on;   // OtherTask
    std::shared_ptr<RoutineLink> link = std::make_shared<RoutineLink>();
    std::exception_ptr error;
    bool running = false;   // inside resume(): cannot be destroyed now
    bool stopped = false;   // stop asked while running
    bool done = false;      // reached its end
    bool dead = false;      // ended; freed by the scheduler's next compaction
};

// The return type of a routine. Owns the coroutine frame until it is started or awaited.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                promise_type& p = h.promise();
                if (p.continuation && !(p.task && p.task->error)) return p.continuation;
                if (p.task) p.task->done = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (task && !task->error) task->error = std::current_exception();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: the awaiting routine goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// A handle to a started routine: stop it, ask whether it still runs, or co_await its end.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineLink> link) : link_(std::move(link)) {}

    bool running() const { return link_ && link_->task; }
    RoutineTask* task() const { return link_ ? link_->task : nullptr; }
    const std::shared_ptr<RoutineLink>& link() const { return link_; }
    void reset() { link_.reset(); }

    bool await_ready() const noexcept { return !running(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineTask::Wait::OtherTask;
        t->waited_on = link_;
    }
    void await_resume() const noexcept {}

private:
    std::shared_ptr<RoutineLink> link_;
};

namespace routine_detail {
// Reads the engine clock; defined by the scheduler so that awaitables stay header-only.
double ScaledTime();
double RealTime();
uint64_t FrameCount();
uint64_t FixedStepCount();
}  // namespace routine_detail

// Resume in the next frame's routine phase.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineTask::Wait::Frame;
        t->wake_frame = routine_detail::FrameCount() + 1;
    }
    void await_resume() const noexcept {}
};

// Resume once `seconds` of scaled game time have passed (never while the time scale is 0).
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineTask::Wait::Seconds;
        t->wake_time = routine_detail::ScaledTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resume once `seconds` of real time have passed, paused or not.
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineTask::Wait::Realtime;
        t->wake_time = routine_detail::RealTime() + seconds;
    }
    void await_resume() const noexcept {}
};

// Resume right after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) const noexcept {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineTask::Wait::FixedStep;
        t->wake_fixed = routine_detail::FixedStepCount() + 1;
    }
    void await_resume() const noexcept {}
};

// Resume in the first routine phase in which `predicate` holds; no wait if it holds already.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return predicate(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        RoutineTask* t = h.promise().task;
        t->leaf = h;
        t->wait = RoutineTask::Wait::Until;
        t->until = std::move(predicate);
    }
    void await_resume() const noexcept {}
};
