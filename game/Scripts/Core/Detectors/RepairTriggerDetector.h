#pragma once

#include <vector>

#include "Engine/Physics/CapsuleCollider.h"
#include "Scripts/Core/Detectors/TriggerDetector.h"

namespace Geartide {

// The player's reach for repair pads: like a trigger detector, and it also takes back, silently,
// objects the physics engine reports as staying inside (after a Clear, no new enter comes); a Clear
// leaves its stay queue alone.
class RepairTriggerDetector : public TriggerDetector {
    ENGINE_COMPONENT(RepairTriggerDetector)

public:
    RepairTriggerDetector() = default;
    RepairTriggerDetector(const RepairTriggerDetector& other)
        : TriggerDetector(other), _collider(other._collider), _defaultSRadius(other._defaultSRadius) {}

    // The radius becomes (value + 1) times the one the capsule had when the object woke.
    void UpdateColliderSize(float value);

    void OnTriggerStay(Engine::Collider& other) override;

    // Fields: those of TriggerDetector, collider (a capsule).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnAwake() override;
    void HandleDetectedObjects() override;

private:
    Engine::Ref<Engine::CapsuleCollider> _collider;
    float _defaultSRadius = 0;
    std::vector<ObjectRef> _objectsToDetectStay;
};

}  // namespace Geartide
