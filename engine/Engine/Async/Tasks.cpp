/*
 * Builds the frame-loop waits on one primitive: a readiness predicate handed to the current
 * TaskScheduler with a token and a stage. The timed waits work out their target, a frame number or
 * a due time, at the call and capture it by value, so that each check only compares a clock with a
 * fixed number. WhenAll and WhenAny poll nothing: they hang continuations on the given tasks, and
 * these settle one shared completion source.
 */
#include "Engine/Async/Tasks.h"

#include <cmath>

#include "Engine/Async/CompletedTask.h"
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Time/Clock.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace detail {
void SetUnobservedHandler(std::function<void(std::exception_ptr)> handler);
}

namespace Tasks {
namespace {
using Stage = TaskScheduler::Stage;

Task<void> Schedule(std::function<bool()> ready, CancellationToken token, Stage stage = Stage::Frame) {
    return TaskScheduler::Current().Schedule(stage, std::move(ready), std::move(token));
}
}  // namespace

Task<void> Yield(CancellationToken token) {
    return Schedule([] { return true; }, std::move(token));
}

Task<void> NextFrame(CancellationToken token) {
    // Read at the call, not in the check: called in frame 10, the wait is ready from frame 11 on,
    // even if the pass of frame 10 is still to come.
    int64_t frame = Time::FrameCount();
    return Schedule([frame] { return Time::FrameCount() > frame; }, std::move(token));
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    // A negative count acts as 0, which is ready at the next pass, as with Yield; 3 frames from
    // frame 10 give target 13.
    int64_t target = Time::FrameCount() + (frames < 0 ? 0 : frames);
    return Schedule([target] { return Time::FrameCount() >= target; }, std::move(token));
}

Task<void> Delay(TimeSpan span, DelayType type, CancellationToken token) {
    if (type == DelayType::UtcClock) {
        DateTime due = Clock::UtcNow() + span;
        return Schedule([due] { return Clock::UtcNow() >= due; }, std::move(token));
    }
    // The UTC case must have returned by now, since EngineClockSeconds throws for it. At 12.5 s a
    // delay of 250 ms is due at 12.75 s.
    double due = detail::EngineClockSeconds(type) + span.TotalSeconds();
    return Schedule([type, due] { return detail::EngineClockReached(type, due); }, std::move(token));
}

Task<void> Delay(int milliseconds, DelayType type, CancellationToken token) {
    // Widened before the multiplication, because a long delay counted in ticks would not fit an
    // int.
    return Delay(TimeSpan(static_cast<int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond), type, std::move(token));
}

Task<void> DelaySeconds(float seconds, DelayType type, CancellationToken token) {
    // Rounded to the nearest tick, since a plain cast would drop a tick whenever the product lands
    // just below a whole one.
    return Delay(TimeSpan(static_cast<int64_t>(std::llround(static_cast<double>(seconds) * TimeSpan::TicksPerSecond))),
                 type, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> predicate, CancellationToken token, FirstCheck first) {
    if (first == FirstCheck::NextPass) return Schedule(std::move(predicate), std::move(token));
    // Like a coroutine that checks before it waits: what goes wrong fails the task, not the call.
    try {
        if (predicate()) return Task<void>::CompletedTask();
        // A predicate that was false here is called again in later passes, so it must bear
        // repeated calls.
        return Schedule(std::move(predicate), std::move(token));
    } catch (...) {
        return Task<void>::FromException(std::current_exception());
    }
}

Task<void> WaitWhile(std::function<bool()> predicate, CancellationToken token, FirstCheck first) {
    return WaitUntil([p = std::move(predicate)] { return !p(); }, std::move(token), first);
}

Task<void> WaitForEndOfFrame(CancellationToken token) {
    return Schedule([] { return true; }, std::move(token), Stage::EndOfFrame);
}

Task<void> Completed() {
    static thread_local const Task<void> done;
    return done;
}

CancellationToken ApplicationExitToken() { return TaskScheduler::Current().ApplicationExitToken(); }

void SetUnobservedExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    Engine::detail::SetUnobservedHandler(std::move(handler));
}

Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
    TaskCompletionSource<void> source;
    if (tasks.empty()) {
        // With no tasks there is no continuation to settle the source, so it is settled here.
        source.TrySetResult();
        return source.Task();
    }
    auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (auto& t : tasks) {
        auto* state = t.StatePtr().get();
        t.Then([source, remaining, state]() mutable {
            // A failed task does not count down, so the counter cannot reach 0 after a failure: of
            // three tasks with one failed it ends at 1. A second failure finds the source already
            // settled.
            if (state->error) {
                source.TrySetException(state->error);
            } else if (--*remaining == 0) {
                source.TrySetResult();
            }
        });
    }
    return source.Task();
}

Task<int> WhenAny(const std::vector<Task<void>>& tasks) {
    // An empty list throws out of the call itself instead of failing the returned task.
    return detail::FirstToEnd<int>(tasks, [](int i, auto&) { return i; });
}

}  // namespace Tasks

double detail::EngineClockSeconds(DelayType type) {
    switch (type) {
        case DelayType::DeltaTime: return Time::ScaledTimeAsDouble();
        case DelayType::UnscaledDeltaTime: return Time::UnscaledTimeAsDouble();
        case DelayType::Realtime: return Time::RealtimeSinceStartupAsDouble();
        // Leaves the switch for the throw below, as does a value outside the enum.
        case DelayType::UtcClock: break;
    }
    throw std::invalid_argument("The delay type does not count an engine clock.");
}

}  // namespace Engine
