/*
 * Enters the audio source and listener in the type registry; a further audio component needs its
 * own line in this function.
 */
#include "Engine/Audio/AudioTypes.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void RegisterAudioTypes() {
    ENGINE_REGISTER_COMPONENT(Engine::AudioSource);
    ENGINE_REGISTER_COMPONENT(Engine::AudioListener);
}

}  // namespace Engine
