#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"

namespace Geartide {

// The spot where a staff member stands in its bay while it has nothing to do. One occupant: the
// last one sent takes it over.
class AssistantsInteractableActor : public BaseAgentInteractableActor {
    ENGINE_COMPONENT(AssistantsInteractableActor)

public:
    AssistantsInteractableActor() = default;
    AssistantsInteractableActor(const AssistantsInteractableActor& other)
        : IActor(other), BaseAgentInteractableActor(other), _interactionPoint(other._interactionPoint) {}

    AgentActor* Occupant() const { return _agent.Get(); }
    Engine::Transform* InteractionPoint() const { return _interactionPoint.Get(); }
    void SetInteractionPoint(Engine::Transform* point) { _interactionPoint = point; }

    bool IsOccupied() const override { return _agent.Get() != nullptr; }
    void MoveToTarget(AgentActor* agent) override;
    void OnAgentArrived(AgentActor* agent) override;
    Engine::Task<void> OnAgentLeft(AgentActor* agent) override;
    bool Contains(const AgentActor* agent) const override { return agent && _agent.Get() == agent; }

    // Fields: those of the base, _interactionPoint.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnDestroy() override { _agent.Reset(); }

private:
    Engine::Ref<Engine::Transform> _interactionPoint;
    Engine::Ref<AgentActor> _agent;
};

}  // namespace Geartide
