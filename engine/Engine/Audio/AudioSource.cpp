/*
 * Holds a source's settings and play state and moves its play position on without producing sound.
 * Construction enters the object in a shared live list and destruction takes it out, and
 * AdvanceAll walks that list for the mixer's step. Play sets _playing and Stop clears it, while
 * _paused counts only as long as _playing is set.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/LiveList.h"
#include "Engine/Scene/TemplateReader.h"

namespace Engine {
namespace {
// Every source alive, in the order they were made; the mixer's step and view walk it.
LiveList<AudioSource>& LiveSources() {
    static LiveList<AudioSource> sources;
    return sources;
}
}  // namespace

const std::vector<AudioSource*>& AudioSource::All() { return LiveSources().Items(); }

AudioSource::AudioSource() { LiveSources().Add(this); }

// Copies the settings but not the play state, so the copy of a playing source starts out stopped.
// It has to enter the live list itself.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      _clip(other._clip),
      _volume(other._volume),
      _pitch(other._pitch),
      _loop(other._loop),
      _playOnAwake(other._playOnAwake),
      _spatialBlend(other._spatialBlend),
      _minDistance(other._minDistance),
      _maxDistance(other._maxDistance),
      _rolloffMode(other._rolloffMode),
      _dopplerLevel(other._dopplerLevel) {
    LiveSources().Add(this);
}

AudioSource::~AudioSource() { LiveSources().Remove(this); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves playback and position alone.
    if (clip != _clip) Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetTime(float seconds) {
    // Without a clip the range shrinks to 0, so the position stays at the start.
    const float length = _clip ? _clip->Length() : 0;
    _time = std::clamp(seconds, 0.0f, length);
}

void AudioSource::Play() {
    if (!_clip) return;
    // Without the frame step the position would never move, so the first source to play makes sure
    // it is registered.
    AudioMixer::EnsureRunning();
    _time = 0;
    _playing = true;
    _paused = false;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::Pause() {
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::Advance(float seconds) {
    if (!IsPlaying() || !_clip) return;
    const float length = _clip->Length();
    // A negative pitch still moves forward, and a pitch of 0 holds the position.
    _time += seconds * std::abs(_pitch);
    if (_time < length) return;
    if (_loop && length > 0) {
        // One step can span several rounds: with length 2, a time of 5 wraps to 1. A looping clip
        // of length 0 stops instead, as fmod by 0 gives no number.
        _time = std::fmod(_time, length);
    } else {
        Stop();
    }
}

void AudioSource::AdvanceAll(float seconds) {
    LiveSources().ForEach([seconds](AudioSource* source) { source->Advance(seconds); });
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Behaviour::ReadFields(fields, reader);
    std::string clipPath;
    if (reader.Read(fields, "clip", clipPath)) {
        _clip = AudioClip::Load(clipPath);
        if (!_clip) reader.LogError("no clip at '" + clipPath + "'");
    }
    reader.Read(fields, "volume", _volume);
    reader.Read(fields, "pitch", _pitch);
    reader.Read(fields, "loop", _loop);
    reader.Read(fields, "playOnAwake", _playOnAwake);
    reader.Read(fields, "spatialBlend", _spatialBlend);
    reader.Read(fields, "minDistance", _minDistance);
    reader.Read(fields, "maxDistance", _maxDistance);
    reader.Read(fields, "dopplerLevel", _dopplerLevel);
    // The reads above write the fields directly, so the values go through the setters to be
    // clamped: a volume of 1.5 becomes 1.
    SetVolume(_volume);
    SetSpatialBlend(_spatialBlend);
}

}  // namespace Engine
