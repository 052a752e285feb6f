#pragma once

#include <functional>
#include <memory>

#include "Engine/Async/Routine.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"

namespace Brannock {

class SoundService;

// One playing effect of the sound service: a pooled source and the number of users holding it.
class Audio {
public:
    // Takes the source over: play-on-start off, stopped, at the service's sound volume.
    Audio(Engine::AudioSource* source, SoundService* soundService);

    int UsedCount = 0;

    // Null once the source's object is gone (a destroyed parent of an attached sound).
    Engine::AudioSource* AudioSource() const { return _audioSource.Get(); }
    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool Playing() const;

    // Loop flag and clip; no users yet.
    void SetClip(std::shared_ptr<Engine::AudioClip> clip, bool loop);
    // Starts the source; a clip that does not loop ends for every user at once when it is over
    // (then completion, if any, runs).
    void Play(std::function<void()> completion);
    void Pause();
    void Resume();
    // One user lets go; force: every user. The last one returns it to the pool.
    void Stop(bool force);
    // Back to the pool's defaults: full volume.
    void OnRelease();

private:
    void CancelDelayedCall();
    // The clip's end after seconds: every user is done with it.
    void ScheduleEnd(float seconds, std::function<void()> completion);

    Engine::RoutineHandle _delayedCall;
    SoundService* _soundService;
    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _paused = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Brannock
