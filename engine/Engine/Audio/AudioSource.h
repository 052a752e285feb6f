#pragma once

#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Behaviour.h"

namespace Engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays a clip: flat (spatial blend 0) or at its object's place (1). Nothing is heard; the play
// time advances with the frames' unscaled time (times the pitch) and a clip that does not loop
// stops at its end. The mixer view (AudioMixer) lists what plays.
class AudioSource final : public Behaviour {
    ENGINE_COMPONENT(AudioSource)

public:
    AudioSource();
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    float SpatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);  // clamped to 0..1
    float MinDistance() const { return _minDistance; }
    void SetMinDistance(float distance) { _minDistance = distance; }
    float MaxDistance() const { return _maxDistance; }
    void SetMaxDistance(float distance) { _maxDistance = distance; }
    AudioRolloffMode RolloffMode() const { return _rolloffMode; }
    void SetRolloffMode(AudioRolloffMode mode) { _rolloffMode = mode; }
    float DopplerLevel() const { return _dopplerLevel; }
    void SetDopplerLevel(float level) { _dopplerLevel = level; }

    // Seconds into the clip.
    float Time() const { return _time; }
    void SetTime(float seconds);
    // Started and neither stopped, paused nor at the end of a clip that does not loop.
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }

    // From the start; without a clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    // Fields: clip (a clip's resource path), volume, pitch, loop, playOnAwake, spatialBlend,
    // minDistance, maxDistance, dopplerLevel.
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    // Every source alive, in the order they were made.
    static const std::vector<AudioSource*>& All();
    // The mixer's step: every live source's play time moves on by seconds.
    static void AdvanceAll(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Advance(float seconds);

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnAwake = true;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 500;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _dopplerLevel = 1;
    float _time = 0;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace Engine
