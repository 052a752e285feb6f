#pragma once

#include "Engine/Time/DateTime.h"

namespace Vantor::Common {

// A deadline on the UTC wall clock. Nothing ticks it: each question compares the clock with the
// deadline, so it runs on while the world is paused and follows changes of the device clock.
class Timer {
public:
    // Starts at once; a zero or negative duration is elapsed from the start.
    explicit Timer(Engine::TimeSpan duration);

    bool IsWorking() const;
    bool IsElapsed() const { return !IsWorking(); }
    // Starts again with the same duration, from now.
    void Reset();

private:
    void Initialize(Engine::TimeSpan duration);

    Engine::TimeSpan _duration;
    Engine::DateTime _threshold;
};

}  // namespace Vantor::Common
