#pragma once

#include <cstddef>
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
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    // Stops the pending end call, which holds this Audio by address.
    ~Audio();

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
    // Back to the pool's defaults: full volume. The play it served is over for its holders.
    void OnRelease();
    // The current play: a token that lives from the play's start until the Audio goes back to the
    // pool (or away), so that a holder of an earlier play can tell it is no longer its own.
    std::weak_ptr<const void> CurrentPlay() const { return _play; }

private:
    void CancelDelayedCall();
    // The clip's end after seconds: every user is done with it.
    void ScheduleEnd(float seconds, std::function<void()> completion);

    Engine::RoutineHandle _delayedCall;
    // What runs after the pending end; kept here, so that the end call's action is small enough
    // to need no heap block of its own.
    std::function<void()> _endCompletion;
    SoundService* _soundService;
    Engine::Ref<Engine::AudioSource> _audioSource;
    bool _paused = false;
    std::shared_ptr<const int> _play;
};

// A holder's hold on one play of a pooled Audio, as the play operations answer it. It reads empty
// once that play is over (its clip ended or its users let it go) or the Audio itself is gone, so an
// old holder never touches the Audio's next user.
class AudioHandle {
public:
    AudioHandle() = default;
    // A hold on the play the Audio serves now; empty for none.
    explicit AudioHandle(Audio* audio);

    // The Audio while it still serves this play; null after.
    Audio* Get() const { return _play.expired() ? nullptr : _audio; }
    Audio* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // This holder lets go of the play (force: every user); once, and nothing when it is over.
    void Stop(bool force);

    friend bool operator==(const AudioHandle& a, const AudioHandle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const AudioHandle& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    Audio* _audio = nullptr;
    std::weak_ptr<const void> _play;
};

}  // namespace Brannock
