#pragma once

#include <coroutine>
#include <functional>
#include <stdexcept>
#include <utility>

#include "../Tasks.h"
#include "Engine/Async/Task.h"

namespace Vantor::Common::Async::Awaiters {

namespace detail {
// There is no blocking wait on the main thread: asking before the end is an error.
[[noreturn]] void ThrowNotFinished();
}  // namespace detail

// AsyncAwaiter<> awaits without a value, AsyncAwaiter<T> with one.
template <class T = void>
class AsyncAwaiter;

// A failure-proof awaiter: the wrapped task has been through Tasks::Catch, so awaiting never throws.
template <>
class AsyncAwaiter<void> {
public:
    explicit AsyncAwaiter(Engine::Task<void> task) : _task(Tasks::Catch(std::move(task))) {}
    // Completes once the waiter returns false.
    explicit AsyncAwaiter(std::function<bool()> waiter) : _task(Tasks::Catch(Tasks::WaitWhile(std::move(waiter)))) {}

    bool IsCompleted() const { return _task.IsCompleted(); }
    // Runs the continuation once the wrapped task has finished (at once when it has).
    void OnCompleted(std::function<void()> continuation) const { _task.Then(std::move(continuation)); }
    // Throws std::logic_error while the task is still running.
    void GetResult() const {
        if (!IsCompleted()) detail::ThrowNotFinished();
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) const {
        OnCompleted([h] { h.resume(); });
    }
    void await_resume() const { GetResult(); }

private:
    Engine::Task<void> _task;
};

template <class T>
class AsyncAwaiter {
public:
    explicit AsyncAwaiter(Engine::Task<T> task) : _task(Tasks::Catch(std::move(task))) {}

    bool IsCompleted() const { return _task.IsCompleted(); }
    void OnCompleted(std::function<void()> continuation) const { _task.Then(std::move(continuation)); }
    // The value, or the default when the awaited task failed; throws std::logic_error while the
    // task is still running.
    T GetResult() const {
        if (!IsCompleted()) detail::ThrowNotFinished();
        return _task.Result();
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> h) const {
        OnCompleted([h] { h.resume(); });
    }
    T await_resume() const { return GetResult(); }

private:
    Engine::Task<T> _task;
};

}  // namespace Vantor::Common::Async::Awaiters
