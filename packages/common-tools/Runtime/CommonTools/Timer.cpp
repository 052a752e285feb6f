#include "Timer.h"

#include "Engine/Time/Clock.h"

namespace Vantor::Common {

Timer::Timer(Engine::TimeSpan duration) { Initialize(duration); }

bool Timer::IsWorking() const { return Engine::Clock::UtcNow() < _threshold; }

void Timer::Reset() { Initialize(_duration); }

void Timer::Initialize(Engine::TimeSpan duration) {
    _duration = duration;
    _threshold = Engine::Clock::UtcNow() + duration;
}

}  // namespace Vantor::Common
