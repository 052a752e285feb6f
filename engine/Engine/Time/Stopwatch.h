#pragma once

#include <chrono>
#include <cstdint>

#include "Engine/Time/DateTime.h"

namespace Engine {

// Measures elapsed time on the steady clock of the machine, independent of frames, time scale
// and the settable wall clock. Created stopped at zero.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;

    static Stopwatch StartNew() {
        Stopwatch s;
        s.Start();
        return s;
    }

    bool IsRunning() const { return _running; }
    // Starts or resumes; nothing when it runs already.
    void Start() {
        if (_running) return;
        _startedAt = Clock::now();
        _running = true;
    }
    // Keeps the time measured so far.
    void Stop() {
        if (!_running) return;
        _accumulated += Clock::now() - _startedAt;
        _running = false;
    }
    // Stops and clears.
    void Reset() {
        _running = false;
        _accumulated = Clock::duration::zero();
    }
    void Restart() {
        Reset();
        Start();
    }

    Clock::duration ElapsedDuration() const {
        return _running ? _accumulated + (Clock::now() - _startedAt) : _accumulated;
    }
    TimeSpan Elapsed() const {
        return TimeSpan::FromTicks(
            std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(ElapsedDuration())
                .count());
    }
    int64_t ElapsedMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(ElapsedDuration()).count();
    }

private:
    Clock::time_point _startedAt{};
    Clock::duration _accumulated = Clock::duration::zero();
    bool _running = false;
};

}  // namespace Engine
