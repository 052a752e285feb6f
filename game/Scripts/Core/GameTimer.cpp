/*
 * Runs a countdown from OnInit through ManualUpdate to StopTimer. A refused start logs an error
 * and leaves the timer not started, so later updates ignore it.
 */
#include "Scripts/Core/GameTimer.h"

#include <exception>
#include <string>

#include "Engine/Async/CompletedTask.h"
#include "Engine/Core/Debug.h"
#include "Engine/Time/Clock.h"
#include "Scripts/Extensions/DateTimeExtensions.h"

namespace Geartide {

Engine::Task<void> GameTimer::OnInit(Brannock::IWorld&) {
    using Engine::DateTime;
    using Engine::TimeSpan;
    if (_isStarted) {
        Engine::Debug::LogError("Таймер был уже запущен.");
        return Engine::Tasks::Completed();
    }
    const DateTime nowLocal = DateTimeExtensions::TrimMilliseconds(Engine::Clock::Now());
    // Subtracting from the maximum date tests the range without computing an end date that could
    // overflow.
    if (DateTime::MaxValue() - nowLocal < _duration || _duration == TimeSpan::MinValue()) {
        Engine::Debug::LogError("Wrong duration!");
        return Engine::Tasks::Completed();
    }
    // The sum is thrown away; it is computed only to learn whether the UTC end date can be
    // represented.
    try {
        (void)DateTimeExtensions::TrimMilliseconds(Engine::Clock::UtcNow()).Add(_duration);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Timer can't be started. ") + e.what());
        return Engine::Tasks::Completed();
    }
    _isStarted = true;
    _isElapsed = false;
    _timeLeft = _duration;
    Tick.Raise(_duration);
    return Engine::Tasks::Completed();
}

void GameTimer::ManualUpdate(float deltaTime) {
    // Paused, refused or ended timers stand still (the update system still calls one that left
    // the world during this frame's walk).
    if (!_isStarted) return;
    _timeLeft -= Engine::TimeSpan::FromSeconds(static_cast<double>(deltaTime));
    if (_timeLeft <= Engine::TimeSpan::Zero()) {
        StopTimer();
        Elapsed.Raise();
    }
    // On the last step StopTimer has already zeroed the time, so listeners get StopOnce, Stop,
    // Elapsed and then a Tick of zero instead of a negative rest, unless a handler restarts the
    // timer.
    Tick.Raise(_timeLeft);
}

void GameTimer::StopTimer() {
    // Comes before the events, so handlers already find the timer ended.
    Break();
    StopOnce.Raise();
    StopOnce.Clear();
    Stop.Raise();
}

void GameTimer::Break() {
    _isStarted = false;
    _isElapsed = true;
    _timeLeft = Engine::TimeSpan::Zero();
    Dispose();
}

void GameTimer::Pause() { _isStarted = false; }

void GameTimer::Unpause() {
    // An ended timer cannot be resumed; it needs a new start through OnInit, which resets the
    // elapsed flag.
    if (_isStarted || _isElapsed) {
        Engine::Debug::LogError("Таймер был уже запущен или уже закончился.");
        return;
    }
    _isStarted = true;
}

}  // namespace Geartide
