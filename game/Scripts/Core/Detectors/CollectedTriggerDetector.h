#pragma once

#include "Engine/Physics/CapsuleCollider.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"

namespace Geartide {

// The player's reach for cash pick-ups: a trigger detector whose capsule grows with a bonus.
class CollectedTriggerDetector : public TriggerDetector {
    ENGINE_COMPONENT(CollectedTriggerDetector)

public:
    CollectedTriggerDetector() = default;
    CollectedTriggerDetector(const CollectedTriggerDetector& other)
        : TriggerDetector(other), _collider(other._collider), _defaultSRadius(other._defaultSRadius) {}

    // The radius becomes (value + 1) times the one the capsule had when the object woke.
    void UpdateColliderSize(float value);

    // Fields: those of TriggerDetector, collider (a capsule).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;

private:
    Engine::Ref<Engine::CapsuleCollider> _collider;
    float _defaultSRadius = 0;
};

}  // namespace Geartide
