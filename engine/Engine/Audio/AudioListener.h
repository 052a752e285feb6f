#pragma once

#include "Engine/Scene/Behaviour.h"

namespace Engine {

// Where sounds are heard from, and the master volume over every source.
class AudioListener final : public Behaviour {
    ENGINE_COMPONENT(AudioListener)

public:
    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;

    // The master volume of the running host, 0..1; 1 at start.
    static float Volume();
    static void SetVolume(float volume);
    // Paused output: sources go on but nothing is heard.
    static bool Pause();
    static void SetPause(bool paused);
};

}  // namespace Engine
