#include "Engine/Async/Routine.h"

#include <utility>

#include "Engine/Async/Task.h"
#include "Engine/Async/TaskScheduler.h"
#include "Engine/Async/Tasks.h"
#include "Engine/Core/BlockPool.h"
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

// Never in the frame the wait began in.
RoutineAwaiter FrameWait(RoutineState* state, RoutineWake::Clock clock = RoutineWake::Clock::None, double due = 0) {
    return RoutineAwaiter{state, RoutineWake{Time::FrameCount(), due, clock, false}, nullptr};
}

}  // namespace

bool RoutineAwaiter::await_ready() const noexcept {
    if (!target || state->stopped) return false;
    return target->ended;
}

bool RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    // A run stopped while it was being resumed ends as soon as it waits: its resumer sees the flag.
    if (state->stopped) return true;
    if (target) {
        std::weak_ptr<RoutineState> weak = state->weak_from_this();
        target->joiners.push_back([weak] {
            if (auto s = weak.lock()) s->Resume();
        });
        return true;
    }
    TaskScheduler::Current().ScheduleRoutine(state->weak_from_this(), ++state->wait, wake);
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
    ++wait;  // its pending wake, if any, is stale
    IRoutineHost* owner = std::exchange(host, nullptr);
    if (frame) std::exchange(frame, {}).destroy();
    if (owner) owner->Forget(*this);
    if (error) Debug::LogException(std::exchange(error, nullptr), owner ? owner->RoutineContext() : nullptr);
    auto waiting = std::move(joiners);
    joiners.clear();
    if (HostStopping()) return;
    for (auto& wake : waiting) wake();
}

}  // namespace detail

void* Routine::promise_type::operator new(std::size_t size) { return BlockPool::Allocate(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { BlockPool::Free(frame, size); }

Routine Routine::promise_type::get_return_object() {
    auto s = std::allocate_shared<detail::RoutineState>(PoolAllocator<detail::RoutineState>{});
    s->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    state = s.get();
    return Routine(std::move(s));
}

void Routine::promise_type::unhandled_exception() noexcept { state->error = std::current_exception(); }

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
    return detail::FrameWait(state, detail::RoutineWake::Clock::Scaled,
                             detail::EngineClockSeconds(DelayType::DeltaTime) + wait.seconds);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return detail::FrameWait(state, detail::RoutineWake::Clock::Realtime,
                             detail::EngineClockSeconds(DelayType::Realtime) + wait.seconds);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForNextFrame) { return detail::FrameWait(state); }

detail::RoutineAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return detail::RoutineAwaiter{state, detail::RoutineWake{-1, 0, detail::RoutineWake::Clock::None, true}, nullptr};
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const RoutineHandle& run) {
    // An empty handle is a run that has already ended: it is joined at once.
    static thread_local const std::shared_ptr<detail::RoutineState> ended = [] {
        auto s = std::make_shared<detail::RoutineState>();
        s->ended = true;
        return s;
    }();
    return detail::RoutineAwaiter{state, {}, run._state ? run._state : ended};
}

bool RoutineHandle::IsRunning() const { return _state && !_state->ended; }

}  // namespace Engine
