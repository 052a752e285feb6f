#include "Engine/Async/Routine.h"

#include <utility>

#include "Engine/Async/Task.h"
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace detail {
namespace {

// While the host tears down, an ending run wakes nobody: the waiting routines are being ended too.
bool HostStopping() {
    TaskScheduler* tasks = TaskScheduler::CurrentOrNull();
    return !tasks || tasks->ApplicationExitToken().IsCancellationRequested();
}

RoutineAwaiter FrameWait(RoutineState* state, std::function<bool()> ready) {
    return RoutineAwaiter{state, std::move(ready), false, nullptr};
}

// The same clocks as the task delays, and never in the frame the wait began in.
template <DelayType Type>
RoutineAwaiter SecondsWait(RoutineState* state, float seconds) {
    int64_t frame = Time::FrameCount();
    double due = EngineClockSeconds(Type) + seconds;
    return FrameWait(state, [frame, due] { return Time::FrameCount() > frame && EngineClockReached(Type, due); });
}

}  // namespace

bool RoutineAwaiter::await_ready() const noexcept {
    if (ready || state->stopped) return false;
    return !target || target->ended;
}

bool RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    // A run stopped while it was being resumed ends as soon as it waits: its resumer sees the flag.
    if (state->stopped) return true;
    std::weak_ptr<RoutineState> weak = state->weak_from_this();
    auto wake = [weak] {
        if (auto s = weak.lock()) s->Resume();
    };
    if (!ready) {
        target->joiners.push_back(std::move(wake));
        return true;
    }
    auto stage = endOfFrame ? TaskScheduler::Stage::EndOfFrame : TaskScheduler::Stage::Frame;
    Task<void> wait = TaskScheduler::Current().Schedule(stage, std::move(ready), state->waits.Token());
    if (wait.IsCompleted()) return false;
    wait.Then(std::move(wake));
    return true;
}

RoutineState::~RoutineState() {
    // A routine that was never started (or outlived its host's teardown) still owns its frame.
    if (frame) frame.destroy();
}

void RoutineState::Resume() {
    if (ended || stopped || onStack || !frame) return;
    auto keep = shared_from_this();
    // A disabled component gets no OnDisable when its object is deactivated: looked at here.
    if (host && !host->CanRunRoutines()) {
        End();
        return;
    }
    onStack = true;
    frame.resume();
    onStack = false;
    if (stopped || frame.done()) End();
}

void RoutineState::Stop() {
    if (ended) return;
    stopped = true;
    if (!onStack) End();
}

void RoutineState::End() {
    if (ended) return;
    auto keep = shared_from_this();
    ended = true;
    IRoutineHost* owner = std::exchange(host, nullptr);
    waits.Cancel();
    if (frame) std::exchange(frame, {}).destroy();
    if (owner) owner->Forget(*this);
    if (error) Debug::LogException(std::exchange(error, nullptr), owner ? owner->RoutineContext() : nullptr);
    auto waiting = std::move(joiners);
    joiners.clear();
    if (HostStopping()) return;
    for (auto& wake : waiting) wake();
}

}  // namespace detail

Routine Routine::promise_type::get_return_object() {
    auto s = std::make_shared<detail::RoutineState>();
    s->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    state = s.get();
    return Routine(std::move(s));
}

void Routine::promise_type::unhandled_exception() noexcept { state->error = std::current_exception(); }

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return detail::SecondsWait<DelayType::DeltaTime>(state, wait.seconds);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return detail::SecondsWait<DelayType::Realtime>(state, wait.seconds);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForNextFrame) {
    int64_t frame = Time::FrameCount();
    return detail::FrameWait(state, [frame] { return Time::FrameCount() > frame; });
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return detail::RoutineAwaiter{state, [] { return true; }, true, nullptr};
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const RoutineHandle& run) {
    return detail::RoutineAwaiter{state, nullptr, false, run._state};
}

bool RoutineHandle::IsRunning() const { return _state && !_state->ended; }

}  // namespace Engine
