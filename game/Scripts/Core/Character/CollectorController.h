#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Character/ICollector.h"
#include "World/SceneActor.h"

namespace Geartide {

// The point of the player character that collected cash flies to.
class CollectorController : public Brannock::SceneActor, public ICollector {
    ENGINE_COMPONENT(CollectorController)

public:
    CollectorController() = default;
    CollectorController(const CollectorController& other) : IActor(other), SceneActor(other), _target(other._target) {}

    Engine::Transform* Target() const override { return _target.Get(); }

    // Fields: target (a child's object).
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    Engine::Ref<Engine::Transform> _target;
};

}  // namespace Geartide
