#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/DateTime.h"

namespace Brannock::UIFlow {

// Helpers for tasks that are not tied to a window: failures nobody awaits, racing a task against a
// token, callbacks as tasks, returning to the main thread. Their pauses count wall-clock (UTC) time.
class TasksUtils {
public:
    TasksUtils() = delete;

    static constexpr int FrameTime = 16;  // milliseconds

    // Logs the task's failure as an exception when it fails; a cancellation is not a failure.
    template <class T>
    static void Forget(const Engine::Task<T>& task);

    // A cancellation of the task ends the result normally; other failures pass through.
    static Engine::Task<void> SkipCancelException(Engine::Task<void> task);

    // Checks when called, then each time a pause of the given length has passed since the last
    // check. Ends when the predicate holds or the token is cancelled at a check; a cancellation
    // during a pause between checks ends it as cancelled.
    static Engine::Task<void> WaitUntil(std::function<bool()> predicate, Engine::CancellationToken token = {},
                                        int milliseconds = FrameTime);

    // The task's outcome, or cancelValue as soon as the token is cancelled first; a task left behind
    // that way is handed to Forget, so its later failure still reaches the log.
    template <class T>
    static Engine::Task<T> WithFastCancellationSafe(Engine::Task<T> task, Engine::CancellationToken token,
                                                    T cancelValue);
    static Engine::Task<void> WithFastCancellationSafe(Engine::Task<void> task, Engine::CancellationToken token);

    // The action gets a callback that completes the task; a cancelled token ends it with nothing.
    static Engine::Task<void> FromCallback(std::function<void(std::function<void()>)> action,
                                           Engine::CancellationToken token = {});
    template <class T>
    static Engine::Task<T> FromCallback(std::function<void(std::function<void(T)>)> action,
                                        Engine::CancellationToken token = {});

    // Continues on the engine's main thread (through its queue when called from another thread),
    // then awaits the task. Without a running host there is no main thread to go to: that fails.
    static Engine::Task<void> RunInMainThread(Engine::Task<void> task);
    template <class T>
        requires(!std::is_void_v<T>)
    static Engine::Task<T> RunInMainThread(Engine::Task<T> task);

    // Cancels the source once the delay has passed while its task is still pending (checked every
    // 100 ms); a source that has ended is left alone. Nothing for a null source; never fails.
    template <class T>
    static void CancelAfter(Engine::TaskCompletionSource<T>* source, Engine::TimeSpan delay);

private:
    struct MainThreadSwitch {
        bool await_ready() const;
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const {}
    };

    // Completes when the task ends or the token is cancelled, whichever comes first.
    template <class T>
    static Engine::Task<void> EndOrCancel(const Engine::Task<T>& task, Engine::CancellationToken token);
    template <class T>
    static Engine::Task<void> CancelWhenDue(Engine::TaskCompletionSource<T> source, Engine::DateTime due);
};

// ---- templates ----

template <class T>
void TasksUtils::Forget(const Engine::Task<T>& task) {
    std::weak_ptr<typename Engine::Task<T>::State> weak = task.StatePtr();
    task.Then([weak] {
        auto state = weak.lock();
        if (state && state->status == Engine::TaskStatus::Faulted) Engine::Debug::LogException(state->error);
    });
}

template <class T>
Engine::Task<void> TasksUtils::EndOrCancel(const Engine::Task<T>& task, Engine::CancellationToken token) {
    if (task.IsCompleted()) co_return;
    Engine::TaskCompletionSource<void> signal;
    auto registration = token.Register([signal]() mutable { signal.TrySetResult(); });
    task.Then([signal]() mutable { signal.TrySetResult(); });
    co_await signal.Task();
    registration.Dispose();
}

template <class T>
Engine::Task<T> TasksUtils::WithFastCancellationSafe(Engine::Task<T> task, Engine::CancellationToken token,
                                                     T cancelValue) {
    co_await EndOrCancel(task, token);
    if (task.IsCompleted()) co_return co_await task;
    Forget(task);
    co_return cancelValue;
}

template <class T>
Engine::Task<T> TasksUtils::FromCallback(std::function<void(std::function<void(T)>)> action,
                                         Engine::CancellationToken token) {
    Engine::TaskCompletionSource<T> source;
    action([source](T value) mutable { source.TrySetResult(std::move(value)); });
    return WithFastCancellationSafe(source.Task(), token, T{});
}

template <class T>
    requires(!std::is_void_v<T>)
Engine::Task<T> TasksUtils::RunInMainThread(Engine::Task<T> task) {
    co_await MainThreadSwitch{};
    co_return co_await task;
}

template <class T>
void TasksUtils::CancelAfter(Engine::TaskCompletionSource<T>* source, Engine::TimeSpan delay) {
    if (!source) return;
    CancelWhenDue(*source, Engine::Clock::UtcNow() + delay).Forget();
}

template <class T>
Engine::Task<void> TasksUtils::CancelWhenDue(Engine::TaskCompletionSource<T> source, Engine::DateTime due) {
    try {
        while (!source.IsCompleted()) {
            if (Engine::Clock::UtcNow() >= due) {
                source.TrySetCanceled();
                co_return;
            }
            co_await Engine::Tasks::Delay(100, Engine::DelayType::UtcClock);
        }
    } catch (...) {
        // A timer that cannot run any more (the host stopped) has nothing left to cancel.
    }
}

}  // namespace Brannock::UIFlow
