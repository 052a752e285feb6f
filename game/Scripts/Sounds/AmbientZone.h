#pragma once

#include <cstdint>

#include "Engine/Physics/ITriggerHandler.h"
#include "Engine/Scene/Behaviour.h"

namespace Brannock::UI::Sounds {

// On a trigger volume of the location: the room's ambience plays while the player is inside. Only
// the object tagged "Player" counts; a second enter while inside changes nothing. Field:
// _soundName (the ambience's sound id).
class AmbientZone : public Engine::Behaviour, public Engine::ITriggerHandler {
    ENGINE_COMPONENT(AmbientZone)

public:
    static constexpr const char* PlayerTag = "Player";
    static constexpr float FadeSeconds = 1.0f;

    AmbientZone() = default;
    // A copy starts empty.
    AmbientZone(const AmbientZone& other) : Behaviour(other), ITriggerHandler(other), _soundName(other._soundName) {}

    std::int32_t SoundName() const { return _soundName; }
    void SetSoundName(std::int32_t id) { _soundName = id; }
    bool PlayerInside() const { return _playerInside; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    std::int32_t _soundName = 0;
    bool _playerInside = false;
};

}  // namespace Brannock::UI::Sounds
