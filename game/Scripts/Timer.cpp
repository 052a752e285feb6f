/*
 * Counts down by comparing the UTC clock with a stored end time, so a late tick does not add up to
 * drift. StartTimer and Unpause both go through StartCountdown, whose routine sets the state,
 * raises the first Tick and then calls RunTick after each wait. The end is found by RunTick or by
 * a focus change, and both go through StopTimer before raising Elapsed.
 */
#include "Scripts/Timer.h"

#include <exception>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Extensions/DateTimeExtensions.h"

namespace Geartide::UI {

using Brannock::MainThreadHelper;
using Engine::DateTime;
using Engine::TimeSpan;

Timer::~Timer() { StopRoutine(); }

void Timer::StartTimer(TimeSpan duration) {
    if (_isStarted) {
        Engine::Debug::LogError("Таймер был уже запущен.");
        return;
    }
    const DateTime nowLocal = DateTimeExtensions::TrimMilliseconds(Engine::Clock::Now());
    // The end time must not pass the largest DateTime, so a longer duration is refused before a
    // routine starts.
    if (DateTime::MaxValue() - nowLocal < duration || duration == TimeSpan::MinValue()) {
        Engine::Debug::LogError("Wrong duration!");
        return;
    }
    StartCountdown(duration);
}

void Timer::StartCountdown(TimeSpan duration) {
    _routine = MainThreadHelper::StartRoutineFromMainThread(Countdown(duration));
}

Engine::Routine Timer::Countdown(TimeSpan duration) {
    DateTime end;
    try {
        // Computed into a local first: if the addition throws, the timer's fields keep their
        // values.
        end = DateTimeExtensions::TrimMilliseconds(Engine::Clock::UtcNow()).Add(duration);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Timer can't be started. ") + e.what());
        co_return;
    }
    // Pause leaves this subscription in place, so a resumed countdown must not subscribe a second
    // time.
    if (!_focusSubscription.IsActive()) {
        _focusSubscription = MainThreadHelper::ApplicationFocusChanged.Subscribe([this](bool) { OnFocusChanged(); });
    }
    _endTime = end;
    _timeLeft = duration;
    _isStarted = true;
    _isElapsed = false;
    Tick.Raise(duration);
    // Clearing _isStarted also ends the loop, for example from a handler of the first Tick.
    while (_isStarted) {
        co_await Engine::WaitForSeconds{1};
        RunTick();
    }
}

void Timer::RunTick() {
    const DateTime now = DateTimeExtensions::TrimMilliseconds(Engine::Clock::UtcNow());
    // Both times are cut to whole seconds: a 5 s timer started at 12:00:00.7 ends at 12:00:05, and
    // a tick at 12:00:03.9 reads 2 s left.
    _timeLeft = _endTime - now;
    if (_endTime <= now) {
        // Stop handlers run before those of Elapsed, and _timeLeft is set to zero even if the tick
        // came late.
        StopTimer();
        Elapsed.Raise();
    }
    Tick.Raise(_timeLeft);
}

void Timer::OnFocusChanged() {
    // A paused timer still hears focus changes; going on would overwrite its kept time from the
    // old end time.
    if (!_isStarted) return;
    if (_timeLeft > TimeSpan::Zero()) {
        _timeLeft = _endTime - Engine::Clock::UtcNow();
        return;
    }
    // The time ran out while the app was away and no tick has seen it yet: it still elapsed.
    StopTimer();
    Elapsed.Raise();
}

void Timer::Pause() {
    _isStarted = false;
    StopRoutine();
}

void Timer::Unpause() {
    // Pause leaves _isElapsed false, which is what tells a paused timer from an ended one here.
    if (_isStarted || _isElapsed) {
        Engine::Debug::LogError("Таймер был уже запущен или уже закончился.");
        return;
    }
    StartCountdown(_timeLeft);
}

void Timer::StopTimer() {
    // The state is settled before the events, so handlers already see an ended timer.
    Break();
    StopOnce.Raise();
    StopOnce.Clear();
    Stop.Raise();
}

void Timer::Break() {
    _timeLeft = TimeSpan::Zero();
    _isStarted = false;
    _isElapsed = true;
    StopRoutine();
    _focusSubscription.Reset();
}

void Timer::StopRoutine() {
    if (_routine.IsRunning()) MainThreadHelper::StopRoutineFromMainThread(_routine);
}

}  // namespace Geartide::UI
