#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Time/DateTime.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"
#include "World/Actor.h"

namespace Geartide {

// A countdown on world time: it starts when added to the world, counts down by the world's frame
// delta through the update system (so it stops while the world is paused), and leaves the world by
// itself when it runs out.
class GameTimer : public Brannock::Actor, public IUpdate {
public:
    explicit GameTimer(Engine::TimeSpan duration) : _duration(duration) {}
    GameTimer(const GameTimer&) = delete;
    GameTimer& operator=(const GameTimer&) = delete;

    Engine::TimeSpan TimeLeft() const { return _timeLeft; }
    bool IsStarted() const { return _isStarted; }
    bool IsElapsed() const { return _isElapsed; }
    bool IsActive() const { return _isStarted; }

    // After the start (with the duration) and after every countdown step (with TimeLeft).
    Engine::Event<Engine::TimeSpan> Tick;
    // The countdown reached zero.
    Engine::Event<> Elapsed;
    // The timer ended, by running out or by StopTimer.
    Engine::Event<> Stop;
    // Like Stop and raised before it; its handlers are dropped after each raise.
    Engine::Event<> StopOnce;

    // The start; completes at once.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    // One countdown step; a paused or unstarted timer does not count.
    void ManualUpdate(float deltaTime) override;

    // The duration of the next start (the next add to the world), for a timer that is not running.
    void SetDuration(Engine::TimeSpan duration) { _duration = duration; }

    // Break, then StopOnce and Stop; no Elapsed.
    void StopTimer();
    // Ends the timer silently and takes it out of the world.
    void Break();
    void Pause();
    void Unpause();

private:
    Engine::TimeSpan _duration;
    Engine::TimeSpan _timeLeft;
    bool _isStarted = false;
    bool _isElapsed = false;
};

}  // namespace Geartide
