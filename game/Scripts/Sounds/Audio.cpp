#include "Scripts/Sounds/Audio.h"

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Core/BlockPool.h"
#include "Scripts/Sounds/SoundService.h"

namespace Brannock {

Audio::Audio(Engine::AudioSource* source, SoundService* soundService)
    : _soundService(soundService), _audioSource(source) {
    source->SetPlayOnAwake(false);
    source->Stop();
    source->SetVolume(soundService->GlobalSoundsVolume());
}

Audio::~Audio() {
    // A run that is no longer running needs no stop (and asks for no call host).
    if (_delayedCall.IsRunning()) DelayedCall::Stop(_delayedCall);
}

bool Audio::Playing() const {
    Engine::AudioSource* source = AudioSource();
    return source && source->IsPlaying();
}

void Audio::SetClip(std::shared_ptr<Engine::AudioClip> clip, bool loop) {
    Engine::AudioSource* source = AudioSource();
    source->SetLoop(loop);
    source->SetClip(std::move(clip));
    UsedCount = 0;
    // A new play: holders of the one before read it as over. The token comes from the block
    // pool: one per play would otherwise cost a heap block.
    _play = std::allocate_shared<int>(Engine::PoolAllocator<int>{}, 0);
}

void Audio::Play(std::function<void()> completion) {
    Engine::AudioSource* source = AudioSource();
    source->Play();
    CancelDelayedCall();
    if (source->Loop() || !source->Clip()) return;
    ScheduleEnd(source->Clip()->Length(), std::move(completion));
}

void Audio::Pause() {
    if (Engine::AudioSource* source = AudioSource()) source->Pause();
    _paused = true;
    CancelDelayedCall();
}

void Audio::Resume() {
    Engine::AudioSource* source = AudioSource();
    if (source) source->UnPause();
    _paused = false;
    CancelDelayedCall();
    if (source && !source->Loop() && source->Clip()) ScheduleEnd(source->Clip()->Length() - source->Time(), nullptr);
}

void Audio::ScheduleEnd(float seconds, std::function<void()> completion) {
    _endCompletion = std::move(completion);
    // Every user of a joined play shares this one source, so its end is the end for all of them:
    // a forced stop, or the fire-and-forget callers would leave it out of the pool for good.
    _delayedCall = DelayedCall::Run(seconds, [this] {
        _delayedCall = {};
        std::function<void()> completion = std::move(_endCompletion);
        _endCompletion = nullptr;
        Stop(true);
        if (completion) completion();
    });
}

void Audio::CancelDelayedCall() {
    DelayedCall::Stop(_delayedCall);
    _delayedCall = {};
    _endCompletion = nullptr;
}

void Audio::Stop(bool force) {
    int count = UsedCount - 1;
    if (force && count > 0) count = 0;
    UsedCount = count;
    if (count != 0) return;
    CancelDelayedCall();
    if (Engine::AudioSource* source = AudioSource()) source->Stop();
    _soundService->ReleaseAudio(*this);
}

void Audio::OnRelease() {
    _play.reset();
    if (Engine::AudioSource* source = AudioSource()) source->SetVolume(1);
}

AudioHandle::AudioHandle(Audio* audio) {
    if (!audio) return;
    _audio = audio;
    _play = audio->CurrentPlay();
}

void AudioHandle::Stop(bool force) {
    Audio* audio = Get();
    _audio = nullptr;
    _play.reset();
    if (audio) audio->Stop(force);
}

}  // namespace Brannock
