#include "Scripts/Agents/VoiceoverSounds.h"

#include <utility>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Sounds/AudiClipExtensions.h"
#include "Scripts/Sounds/Audio.h"

namespace Geartide {

VoiceoverSounds::VoiceoverSounds(std::vector<Brannock::SoundsNames> sounds, Engine::Transform* transform)
    : _sounds(std::move(sounds)), _transform(transform) {}

VoiceoverSounds::~VoiceoverSounds() { Stop(); }

void VoiceoverSounds::Start() {
    CancelPause();
    PlayRandomSound();
}

void VoiceoverSounds::Stop() {
    CancelPause();
    _activeSound.Stop(false);
}

void VoiceoverSounds::CancelPause() {
    if (auto cts = std::exchange(_cts, nullptr)) cts->Cancel();
}

void VoiceoverSounds::PlayRandomSound() {
    _cts = std::make_shared<Engine::CancellationTokenSource>();
    PlayAfterPause(_cts).Forget();
}

Engine::Task<void> VoiceoverSounds::PlayAfterPause(std::shared_ptr<Engine::CancellationTokenSource> cts) {
    try {
        co_await Engine::Tasks::Delay(PauseMilliseconds, Engine::DelayType::DeltaTime, cts->Token());
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    if (_sounds.empty()) co_return;
    const auto id = _sounds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_sounds.size())))];
    // The finished line goes back to the sound service's pool: it is no longer ours to stop.
    _activeSound = Extensions::AudiClipExtensions::PlaySoundAttached(id, _transform.Get(), false, [this] {
        _activeSound = {};
        PlayRandomSound();
    });
}

}  // namespace Geartide
