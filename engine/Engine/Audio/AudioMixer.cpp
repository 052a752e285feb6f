/*
 * Keeps the master volume and pause of a run and lists on demand what is heard. Constructing the
 * host-local Output also registers the frame step that advances the sources, so the first use of
 * it, be it a volume call, a listing or EnsureRunning, starts that step. Voices are snapshots
 * computed from the live sources at each call.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/HostLocal.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {
namespace {
// The output of one run: master volume and pause, and the step that moves the sources on.
struct Output {
    float volume = 1;
    bool paused = false;
    Output() {
        if (IRun* host = IRun::Current())
            host->AddRunner(FramePhase::Update, [] { AudioSource::AdvanceAll(Time::UnscaledDeltaTime()); }, -100);
    }
};

Output& CurrentOutput() {
    static HostLocal<Output> output;
    return output.Get();
}

// Both checks are needed: Play does not ask whether the source is enabled, so a source on an
// inactive object can count as playing.
bool Heard(const AudioSource& source) { return source.IsPlaying() && source.IsActiveAndEnabled(); }
}  // namespace

// Called only for its side effect, the construction of the Output.
void AudioMixer::EnsureRunning() { CurrentOutput(); }

float AudioListener::Volume() { return CurrentOutput().volume; }
void AudioListener::SetVolume(float volume) { CurrentOutput().volume = std::clamp(volume, 0.0f, 1.0f); }
bool AudioListener::Pause() { return CurrentOutput().paused; }
void AudioListener::SetPause(bool paused) { CurrentOutput().paused = paused; }

std::vector<AudioVoice> AudioMixer::Voices() {
    std::vector<AudioVoice> voices;
    const Output& output = CurrentOutput();
    for (const AudioSource* source : AudioSource::All()) {
        if (!Heard(*source)) continue;
        AudioVoice voice;
        voice.source = source;
        voice.clip = source->Clip()->Name();
        // Pausing the output keeps the voice in the list at volume 0; otherwise a source at 0.5
        // under a master of 0.4 gives 0.2.
        voice.volume = output.paused ? 0 : source->Volume() * output.volume;
        voice.spatialBlend = source->SpatialBlend();
        voice.position = source->GetTransform()->Position();
        voice.loop = source->Loop();
        voice.time = source->Time();
        voices.push_back(std::move(voice));
    }
    return voices;
}

std::vector<AudioVoice> AudioMixer::VoicesOf(const std::string& clipName) {
    std::vector<AudioVoice> voices = Voices();
    std::erase_if(voices, [&](const AudioVoice& v) { return v.clip != clipName; });
    return voices;
}

}  // namespace Engine
