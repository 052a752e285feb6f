#include "Scripts/Agents/VoiceoverSounds.h"

#include <utility>

#include "DelayedCalls/DelayedCall.h"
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
    // A pause that is over needs no stop (and asks for no call host).
    if (_pause.IsRunning()) Brannock::DelayedCall::Stop(_pause);
    _pause = {};
}

void VoiceoverSounds::PlayRandomSound() {
    _pause = Brannock::DelayedCall::Run(PauseMilliseconds / 1000.0f, [this] { PlayLine(); });
}

void VoiceoverSounds::PlayLine() {
    _pause = {};
    if (_sounds.empty()) return;
    const auto id = _sounds[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_sounds.size())))];
    // The finished line goes back to the sound service's pool: it is no longer ours to stop.
    _activeSound = Extensions::AudiClipExtensions::PlaySoundAttached(id, _transform.Get(), false, [this] {
        _activeSound = {};
        PlayRandomSound();
    });
}

}  // namespace Geartide
