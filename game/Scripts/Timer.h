#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"

namespace Geartide::UI {

// A countdown to an end time on the UTC clock. It ticks once a second through a routine of the
// application-lifecycle object, reads the remaining time from the clock at every tick, and
// corrects it whenever the app gains or loses focus, so time spent in the background counts.
// It runs whether or not the world is paused. Main thread.
class Timer {
public:
    Timer() = default;
    // Stops its routine: the routine refers to the timer.
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    Engine::TimeSpan TimeLeft() const { return _timeLeft; }
    bool IsStarted() const { return _isStarted; }
    bool IsElapsed() const { return _isElapsed; }

    // After the start (with the duration) and after every tick (with TimeLeft).
    Engine::Event<Engine::TimeSpan> Tick;
    // The end time was reached.
    Engine::Event<> Elapsed;
    // The timer ended.
    Engine::Event<> Stop;
    // Like Stop and raised before it; its handlers are dropped after each raise.
    Engine::Event<> StopOnce;

    void StartTimer(Engine::TimeSpan duration);
    // Stops the countdown; TimeLeft keeps its value.
    void Pause();
    // Counts down TimeLeft again, to a new end time.
    void Unpause();
    // Break, then StopOnce and Stop; no Elapsed.
    void StopTimer();
    // Ends the timer silently.
    void Break();

private:
    Engine::Routine Countdown(Engine::TimeSpan duration);
    void StartCountdown(Engine::TimeSpan duration);
    void RunTick();
    void OnFocusChanged();
    void StopRoutine();

    Engine::DateTime _endTime;
    Engine::RoutineHandle _routine;
    Engine::ScopedSubscription _focusSubscription;
    Engine::TimeSpan _timeLeft;
    bool _isStarted = false;
    bool _isElapsed = false;
};

}  // namespace Geartide::UI
