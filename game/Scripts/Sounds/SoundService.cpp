/*
 * Runs two kinds of playback. Effects use pooled Audio objects: CreateAndPlayAudio takes one from
 * the idle queue or makes one, and ReleaseAudio puts it back. Music and ambient tracks get a scene
 * object each, fade in, and are destroyed after fading out. _owned holds the Audio objects, while
 * _audios, _activeSounds and _usedSounds only point into it, so an Audio must be out of those
 * three before it leaves _owned. The two global volumes are stored so that plays started later
 * match the ones already running.
 */
#include "Scripts/Sounds/SoundService.h"

#include <algorithm>

#include "DelayedCalls/DelayedCall.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Tween.h"
#include "Engine/Tweening/Tweens.h"
#include "MainThreadHelper/MainThreadHelper.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"

namespace Brannock {
namespace {
// A volume fade of a source; a fade already running on it is completed first, so that two never
// fight over the volume (a fade-in still running when the music is switched off would win). Fades
// run on unscaled time, as the sources play: a stopped clock holds neither.
Engine::Tween FadeVolume(Engine::AudioSource& source, float to, float seconds) {
    Engine::Tweens::Kill(source, true);
    // The tween can outlive the source, so both callbacks go through a Ref and do nothing once the
    // source is gone.
    Engine::Ref<Engine::AudioSource> ref(&source);
    return Engine::Tweens::To(
               [ref] { return ref ? ref->Volume() : 0.0f; },
               [ref](float v) {
                   if (ref) ref->SetVolume(v);
               },
               to, seconds)
        .SetTarget(&source)
        .SetUpdate(Engine::TweenUpdateMode::Unscaled);
}

// The source is gone, or going down with the object it followed.
bool Gone(const Audio& audio) {
    const Engine::AudioSource* source = audio.AudioSource();
    return !source || source->GetSceneObject()->IsDestroyed();
}
}  // namespace

SoundService::SoundService() = default;

SoundService::~SoundService() {
    // The pending closes hold this service by address.
    for (const JoinClose& close : _joinCloses)
        if (close.call.IsRunning()) DelayedCall::Stop(close.call);
}

Engine::Task<void> SoundService::OnRegistered(Brannock::Progresses&) {
    _globalMusicVolume = InitialMusicVolume;
    _globalSoundsVolume = InitialSoundsVolume;
    Engine::SceneObject* root = Engine::SceneObject::Create("SoundService_AudioRoot");
    // Keeps the listener and the tracks parented under this root alive across scene changes.
    Engine::Object::DontDestroyOnLoad(root);
    _audioRoot = root;
    _audioListener = root->AddComponent<Engine::AudioListener>();
    if (auto* data = Geartide::Tools::Services::Get<Geartide::DataService>(); data && data->Settings()) {
        Geartide::Data::SettingsDataManager& settings = *data->Settings();
        _subscriptions.emplace_back(settings.SoundChanged.Subscribe([this](bool on) { SetSound(on); }));
        _subscriptions.emplace_back(settings.MusicChanged.Subscribe([this](bool on) { SetMusic(on); }));
        // Applies the current settings once over the initial volumes: with music off,
        // _globalMusicVolume drops from 1 to 0 before a later track reads it.
        SetSound(settings.Sound());
        SetMusic(settings.Music());
    }
    _subscriptions.emplace_back(
        MainThreadHelper::ApplicationFocusChanged.Subscribe([this](bool focused) { OnFocusChanged(focused); }));
    return Engine::Task<void>::CompletedTask();
}

void SoundService::SetSound(bool on) { SetSoundVolume(on ? 1.0f : 0.0f, 1.0f); }

void SoundService::SetMusic(bool on) { SetMusicVolume(on ? 1.0f : 0.0f, 1.0f); }

// Fades the listener's overall volume and leaves the volumes of the sources alone, so the player's
// sound and music switches keep their effect when focus returns.
void SoundService::OnFocusChanged(bool focused) {
    Engine::Tweens::To([] { return Engine::AudioListener::Volume(); },
                       [](float v) { Engine::AudioListener::SetVolume(v); }, focused ? 1.0f : 0.0f, 1.0f)
        .SetUpdate(Engine::TweenUpdateMode::Unscaled);
}

// Playing effects fade, while idle ones are set at once because nobody hears them. Volume 0
// silences effects without stopping them, so a looping one is heard again when the volume rises.
void SoundService::SetSoundVolume(float volume, float fade) {
    _globalSoundsVolume = volume;
    for (Audio* audio : _activeSounds)
        if (Engine::AudioSource* source = audio->AudioSource()) FadeVolume(*source, volume, fade);
    for (Audio* audio : _audios)
        if (Engine::AudioSource* source = audio->AudioSource()) source->SetVolume(volume);
}

// Tracks also keep running at volume 0, so switching music back on fades in the same tracks from
// wherever they have got to.
void SoundService::SetMusicVolume(float volume, float fade) {
    _globalMusicVolume = volume;
    for (Engine::AudioSource* source : Alive(_activeMusic)) FadeVolume(*source, volume, fade);
    for (Engine::AudioSource* source : Alive(_activeAmbient)) FadeVolume(*source, volume, fade);
}

void SoundService::SetListenerPosition(const glm::vec3& position) {
    // The listener sits on the audio root, so moving it also carries along the tracks and other
    // sources parented there.
    if (Engine::AudioListener* listener = _audioListener.Get()) listener->GetTransform()->SetPosition(position);
}

Audio* SoundService::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip, bool loop,
                               std::function<void()> completion) {
    if (!clip) return nullptr;
    // A joining request starts nothing: it gets the Audio already playing, and its own loop flag
    // and completion are not used. Two requests for one name 0.05 s apart give one audible play
    // and one extra UsedCount.
    if (UsedSound* used = FindUsed(clip->Name())) {
        used->audio->UsedCount += 1;
        return used->audio;
    }
    Audio* audio = CreateAndPlayAudio(clip, "SFX", false, nullptr, nullptr, loop, std::move(completion));
    const std::string& name = clip->Name();
    if (UsedSound* used = FindUsed(name)) {
        used->audio = audio;
    } else {
        // No open play has this name, so take any slot whose play has closed before growing the
        // list.
        auto free = std::find_if(_usedSounds.begin(), _usedSounds.end(), [](const UsedSound& u) { return !u.audio; });
        if (free == _usedSounds.end()) free = _usedSounds.emplace(_usedSounds.end());
        free->name = name;
        free->audio = audio;
    }
    auto close = std::find_if(_joinCloses.begin(), _joinCloses.end(), [](const JoinClose& c) { return !c.pending; });
    if (close == _joinCloses.end()) close = _joinCloses.emplace(_joinCloses.end());
    close->name = name;
    close->pending = true;
    // The callback captures an index, not an address: _joinCloses may reallocate while the call is
    // pending, but its elements are never erased, so the index stays valid.
    const std::size_t slot = static_cast<std::size_t>(close - _joinCloses.begin());
    close->call = DelayedCall::Run(JoinWindow, [this, slot] { CloseJoin(slot); });
    if (!close->call) close->pending = false;  // refused: the play stays joinable, as it always did
    return audio;
}

// Names in closed slots are stale, hence the check on audio first. The returned pointer goes into
// _usedSounds and must not be kept across an insertion there.
SoundService::UsedSound* SoundService::FindUsed(const std::string& name) {
    for (UsedSound& used : _usedSounds)
        if (used.audio && used.name == name) return &used;
    return nullptr;
}

// Ends joining only; the sound plays on. The entry may already be closed, because ReleaseAudio
// clears it when the play ends early. The slot is then marked free for the next play.
void SoundService::CloseJoin(std::size_t slot) {
    JoinClose& close = _joinCloses[slot];
    if (UsedSound* used = FindUsed(close.name)) used->audio = nullptr;
    close.pending = false;
    close.call = {};
}

Audio* SoundService::PlaySoundAt(const std::shared_ptr<Engine::AudioClip>& clip, const glm::vec3& position, bool loop,
                                 std::function<void()> completion) {
    if (!clip) return nullptr;
    return CreateAndPlayAudio(clip, "SFX_3D", true, &position, nullptr, loop, std::move(completion));
}

Audio* SoundService::PlaySoundAttached(const std::shared_ptr<Engine::AudioClip>& clip, Engine::Transform* target,
                                       bool loop, std::function<void()> completion) {
    if (!clip || !target) return nullptr;
    return CreateAndPlayAudio(clip, "SFX_Attached", true, nullptr, target, loop, std::move(completion));
}

// Shared by the three effect calls: a parent means following, a position means a fixed point, and
// neither means flat. The kind names the scene object only when a new one is made, so a reused
// source keeps the name of its first use.
Audio* SoundService::CreateAndPlayAudio(const std::shared_ptr<Engine::AudioClip>& clip, const char* kind, bool spatial,
                                        const glm::vec3* position, Engine::Transform* parent, bool loop,
                                        std::function<void()> completion) {
    Audio* audio = nullptr;
    while (!audio && !_audios.empty()) {
        audio = _audios.front();
        _audios.pop_front();
        // A source that followed a destroyed object is gone with it.
        if (Gone(*audio)) {
            // Erasing the owner destroys the Audio, so the pointer is dropped right after and the
            // loop tries the next idle one.
            std::erase_if(_owned, [&](const std::unique_ptr<Audio>& a) { return a.get() == audio; });
            audio = nullptr;
        }
    }
    if (!audio) {
        // Only flat effects live under the audio root; a placed source there would move along with
        // the listener.
        Engine::Transform* home = !parent && !position && _audioRoot ? _audioRoot->GetTransform() : nullptr;
        Engine::SceneObject* object = Engine::SceneObject::Create(kind, home);
        auto* source = object->AddComponent<Engine::AudioSource>();
        source->SetVolume(0);
        _owned.push_back(std::make_unique<Audio>(source, this));
        audio = _owned.back().get();
    }
    Engine::AudioSource* source = audio->AudioSource();
    Engine::Transform* transform = source->GetTransform();
    if (parent) {
        transform->SetParent(parent, false);
        // A reused source still has the offset of its last use, so it is put exactly on the
        // target.
        transform->SetLocalPosition(glm::vec3(0));
    } else if (position) {
        transform->SetPosition(*position);
    }
    if (spatial) {
        // Set on every play, because a pooled source may have served a flat effect before, or the
        // other way round.
        source->SetSpatialBlend(1);
        source->SetMinDistance(1.5f);
        source->SetMaxDistance(6);
        source->SetRolloffMode(Engine::AudioRolloffMode::Logarithmic);
        source->SetDopplerLevel(0);
    } else {
        source->SetSpatialBlend(0);
    }
    audio->SetClip(clip, loop);
    audio->UsedCount += 1;
    audio->Play(std::move(completion));
    // New sources start at 0 and reused ones keep an older volume, so both take the current one
    // here. With sounds off the effect still plays, silently, and can be faded in later.
    source->SetVolume(_globalSoundsVolume);
    _activeSounds.push_back(audio);
    return audio;
}

// Ends a play and makes its Audio available again. Detaching the source from the object it
// followed keeps it from being destroyed along with that object while it waits in the queue.
void SoundService::ReleaseAudio(Audio& audio) {
    if (Engine::AudioSource* source = audio.AudioSource()) {
        source->Stop();
        // One stopped while going down with the object it followed stays there and goes with it.
        if (!Gone(audio)) source->GetTransform()->SetParent(nullptr, true);
    }
    std::erase(_activeSounds, &audio);
    // A play over within the joining window is not joined: the Audio may serve another clip next.
    for (UsedSound& used : _usedSounds)
        if (used.audio == &audio) used.audio = nullptr;
    // A second release stops here. Were the same Audio queued twice, two later plays would be
    // given one source, and the second would cut off the first.
    if (std::find(_audios.begin(), _audios.end(), &audio) != _audios.end()) return;
    audio.OnRelease();
    _audios.push_back(&audio);
}

void SoundService::PlayMusic(const std::shared_ptr<Engine::AudioClip>& clip, bool loop, float fadeIn,
                             bool stopPrevious, std::function<void()> completion) {
    PlayTrack(_activeMusic, "Music", clip, loop, fadeIn, stopPrevious, std::move(completion));
}

void SoundService::PlayAmbient(const std::shared_ptr<Engine::AudioClip>& clip, bool loop, float fadeIn,
                               bool stopPrevious, std::function<void()> completion) {
    PlayTrack(_activeAmbient, "Ambient", clip, loop, fadeIn, stopPrevious, std::move(completion));
}

// Tracks are not pooled: each call builds a new object. With stopPrevious the old tracks leave the
// list at once but stay audible for their one-second fade-out, so they overlap the new track's
// fade-in.
void SoundService::PlayTrack(SourceList& list, const char* name, const std::shared_ptr<Engine::AudioClip>& clip,
                             bool loop, float fadeIn, bool stopPrevious, std::function<void()> completion) {
    if (!clip) return;
    if (stopPrevious) StopAll(list);
    Engine::SceneObject* object =
        Engine::SceneObject::Create(name, _audioRoot ? _audioRoot->GetTransform() : nullptr);
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    source->SetLoop(loop);
    // The fade starts from the source's current volume, so this makes the track rise from silence.
    source->SetVolume(0);
    source->Play();
    list.emplace_back(source);
    // Ambient tracks follow the music volume too.
    Engine::Tween fade = FadeVolume(*source, _globalMusicVolume, fadeIn);
    if (completion) fade.OnComplete(std::move(completion));
}

void SoundService::StopMusic(const std::shared_ptr<Engine::AudioClip>& clip) { StopTracks(_activeMusic, clip); }

void SoundService::StopAmbient(const std::shared_ptr<Engine::AudioClip>& clip) { StopTracks(_activeAmbient, clip); }

void SoundService::StopTracks(SourceList& list, const std::shared_ptr<Engine::AudioClip>& clip) {
    // Walks backwards so that erasing does not shift entries still to be visited. Dead references
    // go as well: in [A, dead, B], stopping B's clip leaves [A]. Clips are matched by pointer, not
    // by name.
    for (size_t i = list.size(); i-- > 0;) {
        Engine::AudioSource* source = list[i].Get();
        if (source && source->Clip() != clip) continue;
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        if (source) FadeOutAndDestroy(*source);
    }
}

void SoundService::StopAll(SourceList& list) {
    // Empties the list before any fade starts, so the member list never holds a track that is on
    // its way out.
    const SourceList stopping = std::move(list);
    list.clear();
    for (Engine::AudioSource* source : Alive(stopping)) FadeOutAndDestroy(*source);
}

// Callers take the source off its list first. Were it still listed, a SetMusicVolume during the
// fade-out would start a competing fade on it.
void SoundService::FadeOutAndDestroy(Engine::AudioSource& source) {
    Engine::Ref<Engine::AudioSource> ref(&source);
    FadeVolume(source, 0, FadeOutSeconds).OnComplete([ref] {
        if (Engine::AudioSource* s = ref.Get()) {
            s->Stop();
            Engine::Object::Destroy(s->GetSceneObject());
        }
    });
}

// Pauses the sources but not their volume fades, which keep running. Tracks already fading out are
// in neither list and are not paused.
void SoundService::PauseAll() {
    for (Engine::AudioSource* source : Alive(_activeMusic)) source->Pause();
    for (Engine::AudioSource* source : Alive(_activeAmbient)) source->Pause();
    for (Audio* audio : _activeSounds) audio->Pause();
}

void SoundService::ResumeAll() {
    for (Engine::AudioSource* source : Alive(_activeMusic)) source->UnPause();
    for (Engine::AudioSource* source : Alive(_activeAmbient)) source->UnPause();
    // A copy: a resumed sound whose clip is over leaves the list.
    const std::vector<Audio*> active = _activeSounds;
    for (Audio* audio : active) audio->Resume();
}

void SoundService::StopAllSounds() {
    // A copy, because ReleaseAudio erases from _activeSounds. Music and ambient tracks are not
    // touched.
    const std::vector<Audio*> active = _activeSounds;
    for (Audio* audio : active) audio->Stop(true);
}

// Skips destroyed sources without removing them from the list. The result holds plain pointers, so
// use it at once rather than storing it.
std::vector<Engine::AudioSource*> SoundService::Alive(const SourceList& list) {
    std::vector<Engine::AudioSource*> out;
    for (const auto& ref : list)
        if (Engine::AudioSource* source = ref.Get()) out.push_back(source);
    return out;
}

}  // namespace Brannock
