#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Ref.h"

class GameObject;
class Component;
class Routines;

// Something a routine can wait for (an asynchronous load, for instance).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

// Shared state of one running routine; RoutineHandle observes it.
struct RoutineState {
    enum class Wait { None, NextFrame, Seconds, Realtime, Until, EndOfFrame, Async, Child };
    std::coroutine_handle<> handle;
    Ref<GameObject> owner;
    Ref<Component> ownerComponent;  // set when started by a component: ends with it too
    Wait wait = Wait::None;
    double until = 0;
    int64_t suspendFrame = 0;
    uint64_t suspendPass = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> async;
    std::shared_ptr<RoutineState> child;
    bool done = false;
    bool stopRequested = false;
};

// A frame routine: a C++20 coroutine run by the engine. Create by calling a function returning Routine,
// then start it on an owner (StartRoutine); it ends when the owner is destroyed or deactivated, when it is
// stopped through its handle, or when it returns. An end takes effect at the next suspension point.
class Routine {
public:
    struct promise_type {
        std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine from another routine starts it on the same owner and waits for its end.
    struct ChildAwaiter {
        Routine& child;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<promise_type> parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() & { return ChildAwaiter{*this}; }
    ChildAwaiter operator co_await() && { return ChildAwaiter{*this}; }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

// Handle to a started routine; can stop it and tell whether it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done;
    }
    void Stop() {
        if (auto s = state_.lock()) s->stopRequested = true;
    }
    explicit operator bool() const { return running(); }

private:
    std::weak_ptr<RoutineState> state_;
};

namespace routine_detail {
template <RoutineState::Wait W>
struct TimedWait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
}  // namespace routine_detail

// Awaitables.
using WaitForSeconds = routine_detail::TimedWait<RoutineState::Wait::Seconds>;
using WaitForSecondsRealtime = routine_detail::TimedWait<RoutineState::Wait::Realtime>;

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
// co_await WaitFor(request): waits until an asynchronous operation is done and gives it back.
// GCC 12 copies a suspended co_await operand bit for bit and destroys both copies, so this awaiter owns
// nothing: it points at the caller's handle, which lives until the co_await expression ends, and the
// routine state keeps its own reference while it waits.
template <class T>
struct WaitFor {
    const std::shared_ptr<T>* operation;
    WaitFor(const std::shared_ptr<T>& op) : operation(&op) {}
    bool await_ready() const { return (*operation)->isDone(); }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
        auto& s = *h.promise().state;
        s.wait = RoutineState::Wait::Async;
        s.async = *operation;
    }
    std::shared_ptr<T> await_resume() const noexcept { return *operation; }
};

// Runs every started routine; the engine resumes them at steps 6 and 9 of the frame.
class Routines {
public:
    RoutineHandle Start(GameObject& owner, Routine routine, Component* ownerComponent = nullptr);
    // Step 6.
    void ResumeFrameWaits();
    // Step 9.
    void ResumeEndOfFrame();
    void StopAllOwnedBy(const GameObject& owner);
    void Clear();
    size_t RunningCount() const { return running_.size(); }

    // The routine currently running (for awaitables).
    static void MarkSuspended(RoutineState& s);

private:
    friend struct Routine::ChildAwaiter;
    std::shared_ptr<RoutineState> Launch(Ref<GameObject> owner, Ref<Component> ownerComponent, Routine& routine);
    // Resumes one routine; returns false when it has ended.
    bool Step(RoutineState& s);
    bool OwnerGone(const RoutineState& s) const;
    void Finish(RoutineState& s);
    std::vector<std::shared_ptr<RoutineState>> running_;
    uint64_t pass_ = 0;
};
