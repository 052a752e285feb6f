#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Sounds/Audio.h"

namespace Brannock {

// Plays every sound: effects from a pool of sources (flat, at a point, or following an object),
// music and ambient tracks with fades, under the player's sound and music switches.
class SoundService : public Geartide::Tools::Service {
public:
    static constexpr float InitialMusicVolume = 1.0f;
    static constexpr float InitialSoundsVolume = 1.0f;
    static constexpr float JoinWindow = 0.1f;  // seconds
    static constexpr float FadeOutSeconds = 1.0f;

    SoundService();
    ~SoundService() override;

    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    float GlobalMusicVolume() const { return _globalMusicVolume; }
    float GlobalSoundsVolume() const { return _globalSoundsVolume; }

    // A flat effect; a second request for a clip of the same name within 0.1 s joins the first.
    Audio* PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop, std::function<void()> completion);
    Audio* PlaySoundAt(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position, bool loop,
                       std::function<void()> completion);
    Audio* PlaySoundAttached(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* target, bool loop,
                             std::function<void()> completion);
    // A new track fading in to the music volume; completion runs at the end of the fade-in.
    void PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool loop, float fadeIn, bool stopPrevious,
                   std::function<void()> completion);
    void PlayAmbient(const std::shared_ptr<Engine::AudioClip>& clip, bool loop, float fadeIn, bool stopPrevious,
                     std::function<void()> completion);
    // Fades out every track of the clip.
    void StopMusic(const std::shared_ptr<Engine::AudioClip>& clip);
    void StopAmbient(const std::shared_ptr<Engine::AudioClip>& clip);
    void PauseAll();
    void ResumeAll();
    void StopAllSounds();
    void SetSoundVolume(float volume, float fade);
    void SetMusicVolume(float volume, float fade);
    void SetListenerPosition(const glm::vec3& position);
    // Back to the idle queue (once).
    void ReleaseAudio(Audio& audio);

    // What the pool holds now.
    int IdleCount() const { return static_cast<int>(_audios.size()); }
    const std::vector<Audio*>& ActiveSounds() const { return _activeSounds; }
    std::vector<Engine::AudioSource*> ActiveMusic() const { return Alive(_activeMusic); }
    std::vector<Engine::AudioSource*> ActiveAmbient() const { return Alive(_activeAmbient); }

private:
    using SourceList = std::vector<Engine::Ref<Engine::AudioSource>>;

    void SetSound(bool on);
    void SetMusic(bool on);
    void OnFocusChanged(bool focused);
    Audio* CreateAndPlayAudio(const std::shared_ptr<Engine::AudioClip>& clip, const char* kind, bool spatial,
                              const glm::vec3* position, Engine::Transform* parent, bool loop,
                              std::function<void()> completion);
    void PlayTrack(SourceList& list, const char* name, const std::shared_ptr<Engine::AudioClip>& clip, bool loop,
                   float fadeIn, bool stopPrevious, std::function<void()> completion);
    void StopTracks(SourceList& list, const std::shared_ptr<Engine::AudioClip>& clip);
    void StopAll(SourceList& list);
    void FadeOutAndDestroy(Engine::AudioSource& source);
    static std::vector<Engine::AudioSource*> Alive(const SourceList& list);

    Engine::Ref<Engine::AudioListener> _audioListener;
    Engine::Ref<Engine::SceneObject> _audioRoot;
    std::vector<std::unique_ptr<Audio>> _owned;
    std::deque<Audio*> _audios;
    std::vector<Audio*> _activeSounds;
    // The plays still open to joining, by clip name (null audio: a free slot), and the pending
    // calls that close them. Slots are kept and names keep their buffers: a play allocates
    // nothing once the lists have grown.
    struct UsedSound {
        std::string name;
        Audio* audio = nullptr;
    };
    struct JoinClose {
        std::string name;
        Engine::RoutineHandle call;
        bool pending = false;
    };
    UsedSound* FindUsed(const std::string& name);
    void CloseJoin(std::size_t slot);
    std::vector<UsedSound> _usedSounds;
    std::vector<JoinClose> _joinCloses;
    SourceList _activeMusic;
    SourceList _activeAmbient;
    float _globalMusicVolume = InitialMusicVolume;
    float _globalSoundsVolume = InitialSoundsVolume;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Brannock
