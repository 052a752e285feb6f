#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Async/Cancellation.h"

namespace Engine {

enum class TaskStatus { Pending = 0, Succeeded = 1, Faulted = 2, Canceled = 3 };

template <class T = void>
class Task;

template <class T>
class TaskCompletionSource;

// The state a task shares with its awaiters and its coroutine's promise: TaskDetail.h.
namespace detail {
template <class T>
struct TaskState;
template <class T>
struct PromiseBase;
// Called for failures of forgotten tasks.
void ReportUnobserved(std::exception_ptr e);
}  // namespace detail

// An eagerly started task: calling a coroutine that returns Task runs it synchronously up to
// its first real suspension. Awaiters resume inline when it completes, in awaiting order.
template <class T>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() {
            this->LinkFrame(std::coroutine_handle<promise_type>::from_promise(*this));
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
    struct promise_type;
    struct Awaiter;

    // A default task is already completed.
    Task() : _state(CompletedState()) {}
    explicit Task(std::shared_ptr<State> s) : _state(std::move(s)) {}

    static Task CompletedTask() { return Task(); }
    static Task FromException(std::exception_ptr e);
    static Task FromCanceled() { return FromException(std::make_exception_ptr(OperationCanceledException())); }

    bool IsValid() const { return _state != nullptr; }
    TaskStatus Status() const;
    bool IsCompleted() const;
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    std::exception_ptr Exception() const;

    // Rethrows the failure of a finished task; a pending one is an error (no blocking waits).
    void Result() const;

    void Then(std::function<void()> fn) const;

    void Forget() const;

    Awaiter operator co_await() const;

    const std::shared_ptr<State>& StatePtr() const { return _state; }

private:
    static std::shared_ptr<State> CompletedState();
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

#include "Engine/Async/TaskDetail.h"
