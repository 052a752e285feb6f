#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Audio/AudioClip.h"
#include "Scripts/Sounds/Audio.h"

namespace Engine {
class Transform;
}

namespace Brannock {
class SoundService;
}

namespace Extensions {

// The one way game code plays sounds: by clip, or by catalogue id (whose look-up fails for an id
// the catalogue does not hold). A missing clip plays nothing and answers nothing, as does a run
// without a sound service. An effect is answered as a hold on its play, never as the pooled Audio
// itself, which serves other users once the play is over.
struct AudiClipExtensions {
    using Clip = std::shared_ptr<Engine::AudioClip>;
    using Completion = std::function<void()>;

    // The running host's sound service, once the locator has one.
    static Brannock::SoundService* Instance();

    static Brannock::AudioHandle PlaySound(const Clip& clip, bool loop = false, Completion completion = {});
    static Brannock::AudioHandle PlaySound(std::int32_t id, bool loop = false, Completion completion = {});
    static Brannock::AudioHandle PlaySoundAt(const Clip& clip, const glm::vec3& position, bool loop = false,
                                             Completion completion = {});
    static Brannock::AudioHandle PlaySoundAt(std::int32_t id, const glm::vec3& position, bool loop = false,
                                             Completion completion = {});
    static Brannock::AudioHandle PlaySoundAttached(const Clip& clip, Engine::Transform* target, bool loop = false,
                                                   Completion completion = {});
    static Brannock::AudioHandle PlaySoundAttached(std::int32_t id, Engine::Transform* target, bool loop = false,
                                                   Completion completion = {});
    static void PlayMusic(const Clip& clip, bool loop, float fadeIn, bool stopPrevious, Completion completion = {});
    static void PlayMusic(std::int32_t id, bool loop, float fadeIn, bool stopPrevious, Completion completion = {});
    static void PlayAmbient(const Clip& clip, bool loop, float fadeIn, bool stopPrevious, Completion completion = {});
    static void PlayAmbient(std::int32_t id, bool loop, float fadeIn, bool stopPrevious, Completion completion = {});
    static void StopAmbient(const Clip& clip);
    static void StopAmbient(std::int32_t id);
    static Clip GetClip(std::int32_t id);
};

}  // namespace Extensions
