#pragma once

#include <vector>

#include "Engine/Async/Routine.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Generated/SoundsNames.h"
#include "Scripts/Sounds/Audio.h"

namespace Engine {
class Transform;
}

namespace Geartide {

// An agent's muttering: a random line of its list as a sound attached to it, 3 s of silence after
// each line (and before the first), on the engine's frame clock, until stopped.
class VoiceoverSounds {
public:
    static constexpr int PauseMilliseconds = 3000;

    VoiceoverSounds(std::vector<Brannock::SoundsNames> sounds, Engine::Transform* transform);
    VoiceoverSounds(const VoiceoverSounds&) = delete;
    VoiceoverSounds& operator=(const VoiceoverSounds&) = delete;
    ~VoiceoverSounds();

    // Starts the pause before the next line anew.
    void Start();
    // Ends the pause or the line playing; no line follows.
    void Stop();
    // One pause and one line; started without being awaited.
    void PlayRandomSound();

    // The line playing now, or null.
    Brannock::Audio* ActiveSound() const { return _activeSound.Get(); }

private:
    // The line at the pause's end.
    void PlayLine();
    void CancelPause();

    std::vector<Brannock::SoundsNames> _sounds;
    Engine::Ref<Engine::Transform> _transform;
    Brannock::AudioHandle _activeSound;
    // The pause: a delayed call, which holds this object by address.
    Engine::RoutineHandle _pause;
};

}  // namespace Geartide
