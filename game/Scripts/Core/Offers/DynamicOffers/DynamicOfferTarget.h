#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "World/SceneActor.h"

namespace Geartide::Core::Offers {

// A spot an in-world offer pickup can stand on.
class DynamicOfferTarget : public Brannock::SceneActor {
    ENGINE_COMPONENT(DynamicOfferTarget)

public:
    DynamicOfferTarget() = default;
    DynamicOfferTarget(const DynamicOfferTarget& other) : IActor(other), SceneActor(other) {}
};

// The spots of the location: when it enters the world it adds each of them, without waiting.
// Fields: _targets.
class DynamicOffersTargetsContainer : public Brannock::SceneActor {
    ENGINE_COMPONENT(DynamicOffersTargetsContainer)

public:
    DynamicOffersTargetsContainer() = default;
    DynamicOffersTargetsContainer(const DynamicOffersTargetsContainer& other)
        : IActor(other), SceneActor(other), _targets(other._targets) {}

    const std::vector<Engine::Ref<Brannock::SceneActor>>& Targets() const { return _targets; }
    void SetTargets(std::vector<Engine::Ref<Brannock::SceneActor>> targets) { _targets = std::move(targets); }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::vector<Engine::Ref<Brannock::SceneActor>> _targets;
};

}  // namespace Geartide::Core::Offers
