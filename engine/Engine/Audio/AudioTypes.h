#pragma once

namespace Engine {

// Registers the audio source and listener for scenes and templates. Part of Engine::RegisterTypes.
void RegisterAudioTypes();

}  // namespace Engine
