#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Time/DateTime.h"

namespace Engine {

// Which clock a delay counts.
enum class DelayType {
    DeltaTime,          // the engine's scaled time
    UnscaledDeltaTime,  // the engine's unscaled time
    Realtime,           // unscaled time since start-up (Time::RealtimeSinceStartup)
    UtcClock,           // the UTC wall clock, which also jumps over time spent in the background
};

// When a condition wait makes its first check.
enum class FirstCheck {
    NextPass,  // in the next pass of the Tasks phase
    Now,       // when called: a condition that holds already ends the wait at once
};

// Frame-loop waits. Every wait completes in the Tasks phase of a frame (end-of-frame waits at the
// end of it) and ends with OperationCanceledException when its token is cancelled.
namespace Tasks {

// The next pass of the Tasks phase: later in this frame when called before it, else the next frame.
Task<void> Yield(CancellationToken token = {});
// The Tasks phase of a later frame.
Task<void> NextFrame(CancellationToken token = {});
Task<void> DelayFrame(int frames, CancellationToken token = {});
// A delay of whole milliseconds on the given clock; Delay(TimeSpan) and DelaySeconds for finer ones.
Task<void> Delay(int milliseconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<void> Delay(TimeSpan span, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
Task<void> DelaySeconds(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {});
// Checked once per frame, from the next pass on or from the call. A predicate that throws fails
// the wait; with the first check at the call, so does the lack of a running host. The predicate
// is looked at before the token: a condition that holds at the call ends the wait normally even
// when the token is cancelled.
Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                     FirstCheck first = FirstCheck::NextPass);
Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                     FirstCheck first = FirstCheck::NextPass);
Task<void> WaitForEndOfFrame(CancellationToken token = {});

// Cancelled when the host stops.
CancellationToken ApplicationExitToken();

// Replaces the default handler (the log) for failures of forgotten tasks.
void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler);

// Completes when every task has; fails as soon as one fails while the others go on.
Task<void> WhenAll(const std::vector<Task<void>>& tasks);

template <class... T>
Task<void> WhenAll(const Task<T>&... tasks);

template <class T>
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks);

// Completes with the index of the first task to finish; that task's failure is its failure.
Task<int> WhenAny(const std::vector<Task<void>>& tasks);

template <class T>
Task<std::pair<int, T>> WhenAny(const std::vector<Task<T>>& tasks);

}  // namespace Tasks

// ---- implementation ----

namespace detail {

// The engine clock a delay counts, in seconds (not the UTC clock). Realtime goes on whatever the
// time scale or the application's pause.
double EngineClockSeconds(DelayType type);

// Engine time is a sum of float deltas: a due time this close counts as reached.
inline bool EngineClockReached(DelayType type, double due) { return EngineClockSeconds(type) + 1e-9 >= due; }

}  // namespace detail

// ---- templates ----

template <class... T>
Task<void> Tasks::WhenAll(const Task<T>&... tasks) {
    std::vector<Task<void>> list;
    (list.push_back([](Task<T> t) -> Task<void> { co_await t; }(tasks)), ...);
    return WhenAll(list);
}

// Continuations never hold their own task's state strongly: a task that never completes would
// otherwise keep itself alive through its continuation list.
template <class T>
Task<std::vector<T>> Tasks::WhenAll(const std::vector<Task<T>>& tasks) {
    TaskCompletionSource<std::vector<T>> source;
    if (tasks.empty()) {
        source.TrySetResult(std::vector<T>{});
        return source.Task();
    }
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    auto results = std::make_shared<std::vector<std::optional<T>>>(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto* state = tasks[i].StatePtr().get();
        tasks[i].Then([source, remaining, results, state, i]() mutable {
            if (source.IsCompleted()) return;
            if (state->error) {
                source.TrySetException(state->error);
                return;
            }
            (*results)[i] = *state->value;
            if (--*remaining == 0) {
                std::vector<T> out;
                out.reserve(results->size());
                for (auto& r : *results) out.push_back(std::move(*r));
                source.TrySetResult(std::move(out));
            }
        });
    }
    return source.Task();
}

namespace detail {
// The first of the tasks to end decides: its failure, or the result made from its index and state.
template <class R, class T, class MakeResult>
Task<R> FirstToEnd(const std::vector<Task<T>>& tasks, MakeResult makeResult) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task.");
    TaskCompletionSource<R> source;
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
        auto* state = tasks[i].StatePtr().get();
        tasks[i].Then([source, state, i, makeResult]() mutable {
            if (source.IsCompleted()) return;
            if (state->error) {
                source.TrySetException(state->error);
            } else {
                source.TrySetResult(makeResult(i, *state));
            }
        });
    }
    return source.Task();
}
}  // namespace detail

template <class T>
Task<std::pair<int, T>> Tasks::WhenAny(const std::vector<Task<T>>& tasks) {
    return detail::FirstToEnd<std::pair<int, T>>(
        tasks, [](int i, auto& state) { return std::pair<int, T>(i, *state.value); });
}

}  // namespace Engine
