#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Async/Cancellation.h"

namespace Engine {

class Object;
class RoutineBehaviour;
class RoutineHandle;

// What a routine can wait for. Every wait ends in a later frame than the one it began in:
// the frame waits in the Tasks phase, the end-of-frame wait at the end of the frame.
struct WaitForSeconds {
    float seconds = 0;  // of the engine's scaled time
};
struct WaitForSecondsRealtime {
    float seconds = 0;  // of unscaled time since start-up, as DelayType::Realtime counts
};
struct WaitForNextFrame {};
// The end of the current frame, or of the next one when already at the end of a frame.
struct WaitForEndOfFrame {};

// The state of a run and the awaiter of its waits: at the end of this header.
namespace detail {
struct RoutineState;
struct RoutineAwaiter;
}  // namespace detail

// What routines run on (RoutineBehaviour, a behaviour of the scene): whether it can run them now,
// and what it is told when one of its runs ends.
class IRoutineHost {
protected:
    ~IRoutineHost() = default;

private:
    friend struct detail::RoutineState;
    virtual bool CanRunRoutines() const = 0;
    virtual void Forget(detail::RoutineState& state) = 0;
    // The object a failed run is logged against.
    virtual const Object* RoutineContext() const = 0;
};

// A timed routine: a coroutine that runs on a RoutineBehaviour, started lazily by StartRoutine.
// It may co_await only the waits above and the handle of another run (to wait for its end).
// Copies refer to the same routine, which can be started once.
class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;

        // The frames come from the block pool: a routine per call (delayed calls, sound ends)
        // would otherwise cost a heap allocation each.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        detail::RoutineAwaiter await_transform(WaitForSeconds wait);
        detail::RoutineAwaiter await_transform(WaitForSecondsRealtime wait);
        detail::RoutineAwaiter await_transform(WaitForNextFrame wait);
        detail::RoutineAwaiter await_transform(WaitForEndOfFrame wait);
        detail::RoutineAwaiter await_transform(const RoutineHandle& run);
        // Tasks and other awaitables resume frames they do not own; a stopped routine's frame is gone.
        template <class T>
            requires(!std::is_same_v<std::remove_cvref_t<T>, RoutineHandle>)
        void await_transform(T&&) = delete;
    };

    Routine() = default;  // empty
    bool IsValid() const { return _state != nullptr; }
    bool operator==(const Routine&) const = default;

private:
    friend class RoutineBehaviour;
    explicit Routine(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

// A started run. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsValid() const { return _state != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Neither finished nor stopped.
    bool IsRunning() const;
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineBehaviour;
    friend struct Routine::promise_type;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

namespace detail {

// What a routine waits for, checked by the task scheduler in its passes: a frame after the one
// the wait began in and, for a timed wait, a due time on a clock.
struct RoutineWake {
    enum class Clock : unsigned char { None, Scaled, Realtime };
    std::int64_t afterFrame = -1;  // -1: any frame (the end of the current one)
    double due = 0;
    Clock clock = Clock::None;
    bool endOfFrame = false;
};

// Suspends a routine until its wait completes; never resumes a routine that was stopped.
struct RoutineAwaiter {
    RoutineState* state;
    RoutineWake wake;
    std::shared_ptr<RoutineState> target;  // set: wait for the end of that run instead

    bool await_ready() const noexcept;
    bool await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}
};

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<> frame;  // until the run ends
    IRoutineHost* host = nullptr;
    bool started = false;
    bool ended = false;
    bool stopped = false;
    bool onStack = false;  // being resumed right now
    std::exception_ptr error;
    // Moves on with each wait and at the run's end: a wake for an earlier wait is stale.
    std::uint32_t wait = 0;
    std::vector<std::function<void()>> joiners;  // routines waiting for this run's end

    RoutineState() = default;
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState();

    void Resume();
    // Stops the run; one that is being resumed ends when it next waits or returns.
    void Stop();
    void End();
};

}  // namespace detail

}  // namespace Engine
