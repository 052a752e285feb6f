/*
 * Builds waits on top of engine tasks: polling at a limited rate, giving up on a task when a token
 * is cancelled, and hopping to the main thread. FromCallback turns a callback into a task and
 * passes it to WithFastCancellationSafe for the race against the token.
 */
#include "UIFlow/Utils/TasksUtils.h"

#include <stdexcept>

#include "Engine/Host/Host.h"

namespace Brannock::UIFlow {

Engine::Task<void> TasksUtils::SkipCancelException(Engine::Task<void> task) {
    try {
        co_await task;
    } catch (const Engine::OperationCanceledException&) {
    }
}

Engine::Task<void> TasksUtils::WaitUntil(std::function<bool()> predicate, Engine::CancellationToken token,
                                         int milliseconds) {
    // The engine wait looks every frame; the predicate only once a pause has passed since its last check.
    const auto pause = Engine::TimeSpan::FromMilliseconds(milliseconds);
    auto check = [predicate = std::move(predicate), token, pause, checked = false,
                  next = Engine::DateTime()]() mutable {
        // With a 16 ms pause and looks at 0, 10 and 20 ms, the predicate runs at 0 and 20.
        if (checked && Engine::Clock::UtcNow() < next) return false;
        checked = true;
        if (predicate() || token.IsCancellationRequested()) return true;
        next = Engine::Clock::UtcNow() + pause;
        return false;
    };
    return Engine::Tasks::WaitUntil(std::move(check), token, Engine::FirstCheck::Now);
}

Engine::Task<void> TasksUtils::WithFastCancellationSafe(Engine::Task<void> task, Engine::CancellationToken token) {
    co_await EndOrCancel(task, token);
    // Tested after the race, so a task that has ended by now wins even over a cancelled token;
    // awaiting it passes on its failure.
    if (task.IsCompleted()) {
        co_await task;
        co_return;
    }
    Forget(task);
}

Engine::Task<void> TasksUtils::FromCallback(std::function<void(std::function<void()>)> action,
                                            Engine::CancellationToken token) {
    Engine::TaskCompletionSource<void> source;
    // An action that throws does so straight to the caller, since this is no coroutine. Later
    // calls of the callback change nothing.
    action([source]() mutable { source.TrySetResult(); });
    return WithFastCancellationSafe(source.Task(), token);
}

Engine::Task<void> TasksUtils::RunInMainThread(Engine::Task<void> task) {
    co_await MainThreadSwitch{};
    co_await task;
}

bool TasksUtils::MainThreadSwitch::await_ready() const {
    auto* host = Engine::Host::Current();
    if (!host) throw std::logic_error("There is no engine main thread to continue on: no host is running.");
    // True continues without suspending, so a caller already on the main thread skips the queue.
    return host->IsMainThread();
}

void TasksUtils::MainThreadSwitch::await_suspend(std::coroutine_handle<> handle) const {
    Engine::Host::Require().Post([handle] { handle.resume(); });
}

}  // namespace Brannock::UIFlow
