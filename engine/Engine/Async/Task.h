#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Async/Cancellation.h"
#include "Engine/Host/GuardedCall.h"

namespace Engine {

enum class TaskStatus { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

namespace detail {

// Every live coroutine frame, so that the host can free the ones abandoned when it stops.
struct FrameNode {
    FrameNode* prev = nullptr;
    FrameNode* next = nullptr;
    std::coroutine_handle<> handle;
};

class FrameRegistry {
public:
    static void Link(FrameNode* n);
    static void Unlink(FrameNode* n);
    // Destroys every suspended frame; completions during the teardown resume nobody.
    static void DestroyAll();
    static bool TearingDown();
    static std::size_t LiveCount();
    // Moves on at each teardown: a continuation added before it belongs to a frame (or a run)
    // that is gone, and is never called.
    static std::uint64_t Epoch();
};

// Called for failures of forgotten tasks.
void ReportUnobserved(std::exception_ptr e);

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool forgotten = false;
    struct Continuation {
        std::function<void()> fn;
        std::uint64_t epoch;
    };
    std::vector<Continuation> continuations;

    bool IsDone() const { return status != TaskStatus::Pending; }

    void AddContinuation(std::function<void()> fn) {
        if (IsDone()) {
            fn();
            return;
        }
        continuations.push_back({std::move(fn), FrameRegistry::Epoch()});
    }

    // Resumes the awaiters inline, in the order they began to await. One that throws is logged
    // and the others still resume.
    void Finish(TaskStatus s) {
        status = s;
        if (forgotten && s == TaskStatus::Faulted) ReportUnobserved(error);
        auto list = std::move(continuations);
        continuations.clear();
        if (FrameRegistry::TearingDown()) return;
        const std::uint64_t epoch = FrameRegistry::Epoch();
        for (auto& c : list)
            if (c.epoch == epoch) GuardedCall(c.fn);
    }

    void FinishWithException(std::exception_ptr e) {
        error = e;
        TaskStatus s = TaskStatus::Faulted;
        try {
            std::rethrow_exception(e);
        } catch (const OperationCanceledException&) {
            s = TaskStatus::Canceled;
        } catch (...) {
        }
        Finish(s);
    }

    void RethrowIfFailed() const {
        if (error) std::rethrow_exception(error);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

}  // namespace detail

template <class T = void>
class Task;

template <class T>
class TaskCompletionSource;

namespace detail {

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    FrameNode node;

    PromiseBase() = default;
    ~PromiseBase() { FrameRegistry::Unlink(&node); }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // Free the frame first (its locals are already gone), then resume the awaiters.
            auto s = std::move(h.promise().state);
            h.destroy();
            if (s->error) {
                s->FinishWithException(s->error);
            } else {
                s->Finish(TaskStatus::Succeeded);
            }
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

}  // namespace detail

// An eagerly started task: calling a coroutine that returns Task runs it synchronously up to
// its first real suspension. Awaiters resume inline when it completes, in awaiting order.
template <class T>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() {
            this->node.handle = std::coroutine_handle<promise_type>::from_promise(*this);
            detail::FrameRegistry::Link(&this->node);
            return Task(this->state);
        }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;  // invalid until assigned
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}

    static Task FromResult(T value) {
        auto s = std::make_shared<State>();
        s->value.emplace(std::move(value));
        s->status = TaskStatus::Succeeded;
        return Task(std::move(s));
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->FinishWithException(e);
        return Task(std::move(s));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return Require().status; }
    bool IsCompleted() const { return Require().IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return Require().error; }

    // The result of a finished task; rethrows its failure. A pending task cannot be waited on
    // synchronously on the main thread, so that is an error.
    const T& Result() const {
        auto& s = Require();
        if (!s.IsDone()) throw std::logic_error("The task has not completed yet.");
        s.RethrowIfFailed();
        return *s.value;
    }

    // Calls fn once the task is done (at once when it already is).
    void Then(std::function<void()> fn) const { Require().AddContinuation(std::move(fn)); }

    // Nobody awaits this task: its failure (other than cancellation) is logged.
    void Forget() const {
        auto& s = Require();
        s.forgotten = true;
        if (s.status == TaskStatus::Faulted) detail::ReportUnobserved(s.error);
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->IsDone(); }
            void await_suspend(std::coroutine_handle<> h) {
                state->AddContinuation([h] { h.resume(); });
            }
            T await_resume() {
                state->RethrowIfFailed();
                if constexpr (std::is_copy_constructible_v<T>) {
                    return *state->value;
                } else {
                    return std::move(*state->value);
                }
            }
        };
        return Awaiter{RequireShared()};
    }

    const std::shared_ptr<State>& StatePtr() const { return _state; }

private:
    State& Require() const {
        if (!_state) throw std::logic_error("The task is not valid.");
        return *_state;
    }
    std::shared_ptr<State> RequireShared() const {
        Require();
        return _state;
    }
    std::shared_ptr<State> _state;
};

template <>
class Task<void> {
public:
    using State = detail::TaskState<void>;

    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() {
            this->node.handle = std::coroutine_handle<promise_type>::from_promise(*this);
            detail::FrameRegistry::Link(&this->node);
            return Task(this->state);
        }
        void return_void() {}
    };

    // A default task is already completed.
    Task() : _state(CompletedState()) {}
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}

    static Task CompletedTask() { return Task(); }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<State>();
        s->FinishWithException(e);
        return Task(std::move(s));
    }
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const { return _state->status; }
    bool IsCompleted() const { return _state->IsDone(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const { return _state->error; }

    // Rethrows the failure of a finished task; a pending one is an error (no blocking waits).
    void Result() const {
        if (!_state->IsDone()) throw std::logic_error("The task has not completed yet.");
        _state->RethrowIfFailed();
    }

    void Then(std::function<void()> fn) const { _state->AddContinuation(std::move(fn)); }

    void Forget() const {
        _state->forgotten = true;
        if (_state->status == TaskStatus::Faulted) detail::ReportUnobserved(_state->error);
    }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->IsDone(); }
            void await_suspend(std::coroutine_handle<> h) {
                state->AddContinuation([h] { h.resume(); });
            }
            void await_resume() { state->RethrowIfFailed(); }
        };
        return Awaiter{_state};
    }

    const std::shared_ptr<State>& StatePtr() const { return _state; }

private:
    static std::shared_ptr<State> CompletedState() {
        auto s = std::make_shared<State>();
        s->status = TaskStatus::Succeeded;
        return s;
    }
    std::shared_ptr<State> _state;
};

// Completes a task from outside a coroutine. Copies share one task; it can have many awaiters.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Engine::Task<T> Task() const { return Engine::Task<T>(_state); }
    bool IsCompleted() const { return _state->IsDone(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_state->IsDone()) return false;
        _state->value.emplace(std::move(value));
        _state->Finish(TaskStatus::Succeeded);
        return true;
    }
    template <class U = T>
        requires(std::is_void_v<U>)
    bool TrySetResult() {
        if (_state->IsDone()) return false;
        _state->Finish(TaskStatus::Succeeded);
        return true;
    }
    template <class... A>
    void SetResult(A&&... a) {
        if (!TrySetResult(std::forward<A>(a)...))
            throw std::logic_error("An attempt was made to transition a task to a final state when it had already completed.");
    }
    bool TrySetException(std::exception_ptr e) {
        if (_state->IsDone()) return false;
        _state->FinishWithException(e);
        return true;
    }
    template <class E>
    bool TrySetException(const E& e) {
        return TrySetException(std::make_exception_ptr(e));
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace Engine
