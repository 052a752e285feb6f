/*
 * Forwards play and stop requests to the sound service. The overloads taking an id only turn it
 * into a clip and call their clip counterpart, where the checks for a missing clip or service are
 * made. Effects come back as an AudioHandle tied to one play; music and ambience return nothing,
 * so an ambience is stopped by naming its clip or id again.
 */
#include "Scripts/Sounds/AudiClipExtensions.h"

#include "Engine/Core/HostLocal.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Sounds/SoundResources.h"
#include "Scripts/Sounds/SoundService.h"

namespace Extensions {

using Brannock::AudioHandle;
using Brannock::SoundResources;

// The cached pointer is bound by reference, so the assignment fills the host's slot. A null is not
// a lasting answer: the next call asks the locator again.
Brannock::SoundService* AudiClipExtensions::Instance() {
    static Engine::HostLocal<Brannock::SoundService*> cached;
    Brannock::SoundService*& service = cached.Get();
    if (!service) service = Geartide::Tools::Services::Get<Brannock::SoundService>();
    return service;
}

// The clip is tested first, so a null one never triggers the service look-up. With no clip or no
// service the handle is empty and the completion is dropped without being called, so callers must
// not rely on it to continue their flow.
AudioHandle AudiClipExtensions::PlaySound(const Clip& clip, bool loop, Completion completion) {
    auto* service = clip ? Instance() : nullptr;
    return AudioHandle(service ? service->PlaySound(clip, loop, std::move(completion)) : nullptr);
}

// The id is resolved before the service is looked for, so an unknown id fails in the look-up even
// in a run without sound.
AudioHandle AudiClipExtensions::PlaySound(std::int32_t id, bool loop, Completion completion) {
    return PlaySound(GetClip(id), loop, std::move(completion));
}

AudioHandle AudiClipExtensions::PlaySoundAt(const Clip& clip, const glm::vec3& position, bool loop,
                                            Completion completion) {
    auto* service = clip ? Instance() : nullptr;
    return AudioHandle(service ? service->PlaySoundAt(clip, position, loop, std::move(completion)) : nullptr);
}

AudioHandle AudiClipExtensions::PlaySoundAt(std::int32_t id, const glm::vec3& position, bool loop,
                                            Completion completion) {
    return PlaySoundAt(GetClip(id), position, loop, std::move(completion));
}

// The target is passed on unchecked; only the clip and the service decide whether the call is
// made.
AudioHandle AudiClipExtensions::PlaySoundAttached(const Clip& clip, Engine::Transform* target, bool loop,
                                                  Completion completion) {
    auto* service = clip ? Instance() : nullptr;
    return AudioHandle(service ? service->PlaySoundAttached(clip, target, loop, std::move(completion)) : nullptr);
}

AudioHandle AudiClipExtensions::PlaySoundAttached(std::int32_t id, Engine::Transform* target, bool loop,
                                                  Completion completion) {
    return PlaySoundAttached(GetClip(id), target, loop, std::move(completion));
}

// Nothing tells the caller whether the music started: a missing clip or service simply returns,
// and the completion does not run.
void AudiClipExtensions::PlayMusic(const Clip& clip, bool loop, float fadeIn, bool stopPrevious,
                                   Completion completion) {
    if (auto* service = clip ? Instance() : nullptr)
        service->PlayMusic(clip, loop, fadeIn, stopPrevious, std::move(completion));
}

void AudiClipExtensions::PlayMusic(std::int32_t id, bool loop, float fadeIn, bool stopPrevious,
                                   Completion completion) {
    PlayMusic(GetClip(id), loop, fadeIn, stopPrevious, std::move(completion));
}

void AudiClipExtensions::PlayAmbient(const Clip& clip, bool loop, float fadeIn, bool stopPrevious,
                                     Completion completion) {
    if (auto* service = clip ? Instance() : nullptr)
        service->PlayAmbient(clip, loop, fadeIn, stopPrevious, std::move(completion));
}

void AudiClipExtensions::PlayAmbient(std::int32_t id, bool loop, float fadeIn, bool stopPrevious,
                                     Completion completion) {
    PlayAmbient(GetClip(id), loop, fadeIn, stopPrevious, std::move(completion));
}

// The clip says which ambience to stop, so pass the one given to PlayAmbient.
void AudiClipExtensions::StopAmbient(const Clip& clip) {
    if (auto* service = clip ? Instance() : nullptr) service->StopAmbient(clip);
}

void AudiClipExtensions::StopAmbient(std::int32_t id) { StopAmbient(GetClip(id)); }

// The single place where ids become clips; each overload taking an id goes through it.
AudiClipExtensions::Clip AudiClipExtensions::GetClip(std::int32_t id) { return SoundResources::Get(id); }

}  // namespace Extensions
