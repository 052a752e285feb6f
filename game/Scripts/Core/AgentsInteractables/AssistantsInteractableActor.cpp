/*
 * Holds a single staff member at a spot and turns it to face the actor once it arrives.
 * MoveToTarget starts the walk and claims the spot straight away, so it counts as occupied during
 * the walk; the arrival callback then checks that claim before turning the agent.
 */
#include "Scripts/Core/AgentsInteractables/AssistantsInteractableActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Scene/ReferenceMap.h"
#include "Engine/Scene/TemplateReader.h"

namespace Geartide {

void AssistantsInteractableActor::MoveToTarget(AgentActor* agent) {
    const Engine::Transform* point = _interactionPoint.Get();
    // The walk can outlast either actor, so the callback holds references and does nothing if one
    // is gone.
    Engine::Ref<AssistantsInteractableActor> self(this);
    Engine::Ref<AgentActor> walker(agent);
    agent->Move(point ? point->Position() : Transform()->Position(), [self, walker] {
        if (AssistantsInteractableActor* spot = self.Get())
            if (AgentActor* a = walker.Get()) spot->OnAgentArrived(a);
    });
    _agent = agent;
}

void AssistantsInteractableActor::OnAgentArrived(AgentActor* agent) {
    // One that was replaced on its way does not turn to a spot it no longer holds.
    if (!Contains(agent)) return;
    agent->GetTransform()->LookAt(Transform()->Position());
}

Engine::Task<void> AssistantsInteractableActor::OnAgentLeft(AgentActor* agent) {
    (void)agent;
    _agent.Reset();
    co_return;
}

void AssistantsInteractableActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseAgentInteractableActor::ReadFields(fields, reader);
    reader.ReadRef(fields, "_interactionPoint", _interactionPoint);
}

// The copy constructor takes over the source's point, so the reference has to go through the map
// to follow the copied objects.
void AssistantsInteractableActor::RemapReferences(const Engine::ReferenceMap& map) {
    BaseAgentInteractableActor::RemapReferences(map);
    map.Remap(_interactionPoint);
}

}  // namespace Geartide
