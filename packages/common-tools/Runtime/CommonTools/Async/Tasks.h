#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "../Timer.h"
#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Async/TimeoutException.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/DateTime.h"
#include "Operations/OperationResult.h"

namespace Vantor::Common::Async {

// How a timed wait ended.
struct WaitOutcome {
    bool IsTimeout = false;
    bool IsCancelled = false;
    bool operator==(const WaitOutcome&) const = default;
};

// A task's value, or the default value when the time-out came first.
template <class T>
struct TimedValue {
    bool IsTimeout = false;
    T Result{};
};

// Waits on conditions and tasks with time limits on the UTC clock, and awaits tasks without
// letting their failures escape. The waits are the engine's condition waits with their first
// check when called, then once a frame in the task phase.
class Tasks {
public:
    Tasks() = delete;

    static constexpr Engine::TimeSpan DefaultTimeout = Engine::TimeSpan(0, 0, 30);

    // Completes once the waiter returns false; no time limit.
    static Engine::Task<void> WaitWhile(std::function<bool()> waiter);
    // Completes once the waiter returns true.
    static Engine::Task<void> WaitUntil(std::function<bool()> waiter);

    // Waits while the waiter returns true. The time-out wins over cancellation and over the
    // condition when they coincide; the waiter is never called once the time-out has passed.
    static Engine::Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, Engine::TimeSpan timeout,
                                                        Engine::CancellationToken token);
    static Engine::Task<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, Engine::CancellationToken token);
    static Engine::Task<WaitOutcome> WaitUntilOrTimeout(std::function<bool()> waiter, Engine::TimeSpan timeout,
                                                        Engine::CancellationToken token);
    // Waits while the waiter returns true; fails with Engine::TimeoutException when the time-out passes.
    static Engine::Task<void> WaitOrThrow(std::function<bool()> waiter, Engine::TimeSpan timeout);

    // The task's value, or (true, default) once the time-out has passed; the task's failure is ours.
    template <class T>
    static Engine::Task<TimedValue<T>> WaitOrTimeout(Engine::Task<T> task, Engine::TimeSpan timeout);
    // The primary's value when it finishes within the time-out, else the secondary's. Neither is
    // cancelled: a late primary goes on unobserved.
    template <class T>
    static Engine::Task<T> PrimaryOrSecondary(Engine::Task<T> primary, Engine::Task<T> secondary,
                                              Engine::TimeSpan timeout);

    // Never fails: cancellation ends it silently, any other failure is logged as an exception.
    static Engine::Task<void> Catch(Engine::Task<void> task);
    // As Catch; the default value on failure or cancellation.
    template <class T>
        requires(!std::is_void_v<T>)
    static Engine::Task<T> Catch(Engine::Task<T> task);
    // The outcome as a result: a success with the value, or a failure with the error's message
    // ("OperationCanceledException" for a cancelled task). Nothing is logged.
    template <class T>
    static Engine::Task<std::shared_ptr<const Operations::IOperationResult<T>>> CatchAsync(Engine::Task<T> task);

    // "[WaitOrThrow]: Timeout threshold [00:00:05] reached"
    static std::string TimeoutMessage(const std::string& operation, Engine::TimeSpan timeout);
    // The platform's invariant span text: [-][d.]hh:mm:ss[.fffffff]
    static std::string SpanText(Engine::TimeSpan span);

private:
    static std::string ErrorMessage(std::exception_ptr error);
};

// ---- templates ----

template <class T>
Engine::Task<TimedValue<T>> Tasks::WaitOrTimeout(Engine::Task<T> task, Engine::TimeSpan timeout) {
    std::function<bool()> done = [task] { return task.IsCompleted(); };
    auto wait = WaitUntilOrTimeout(std::move(done), timeout, Engine::CancellationToken::None());
    WaitOutcome outcome = co_await wait;
    if (outcome.IsTimeout) co_return TimedValue<T>{true, T()};
    co_return TimedValue<T>{false, co_await task};
}

template <class T>
Engine::Task<T> Tasks::PrimaryOrSecondary(Engine::Task<T> primary, Engine::Task<T> secondary,
                                          Engine::TimeSpan timeout) {
    std::function<bool()> done = [primary] { return primary.IsCompleted(); };
    auto wait = WaitUntilOrTimeout(std::move(done), timeout, Engine::CancellationToken::None());
    WaitOutcome outcome = co_await wait;
    if (outcome.IsTimeout) co_return co_await secondary;
    co_return co_await primary;
}

template <class T>
    requires(!std::is_void_v<T>)
Engine::Task<T> Tasks::Catch(Engine::Task<T> task) {
    try {
        co_return co_await task;
    } catch (const Engine::OperationCanceledException&) {
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    co_return T();
}

template <class T>
Engine::Task<std::shared_ptr<const Operations::IOperationResult<T>>> Tasks::CatchAsync(Engine::Task<T> task) {
    std::exception_ptr error;
    try {
        T value = co_await task;
        co_return std::make_shared<const Operations::OperationResult<T>>(std::move(value), true, std::string());
    } catch (...) {
        error = std::current_exception();
    }
    co_return std::make_shared<const Operations::OperationResult<T>>(T(), false, ErrorMessage(error));
}

}  // namespace Vantor::Common::Async
