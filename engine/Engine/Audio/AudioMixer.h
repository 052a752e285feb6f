#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

namespace Engine {

class AudioSource;

// One source heard now.
struct AudioVoice {
    const AudioSource* source = nullptr;
    std::string clip;
    float volume = 0;  // the source's volume times the master volume (0 while the output is paused)
    float spatialBlend = 0;
    glm::vec3 position{0};  // the source's world position
    bool loop = false;
    float time = 0;
};

// The mixer as tests read it: the sources that play, at what volume. The host's frames advance
// every source's play time (see AudioSource).
class AudioMixer {
public:
    AudioMixer() = delete;

    // Every playing source of an active object, in the order the sources were made.
    static std::vector<AudioVoice> Voices();
    // The voices of the clip with that name.
    static std::vector<AudioVoice> VoicesOf(const std::string& clipName);

    // Starts the per-frame step for the running host (the first source that plays does it).
    static void EnsureRunning();
};

}  // namespace Engine
