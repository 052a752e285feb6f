#pragma once

#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Ref.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"

namespace Geartide {

class AgentsSystem;

// A box of floor where agents stroll: each walks to a random point, stands there a while and walks
// on, for as long as it is left here. It never fills up.
class AreaRouteActor : public BaseAgentInteractableActor {
    ENGINE_COMPONENT(AreaRouteActor)

public:
    static constexpr int MaxRandomAttempts = 3;
    // A point this close to another agent's target is drawn again.
    static constexpr float SearchRadius = 1.5f;
    static constexpr float StayTime = 10.0f;
    // Closer than this on its path an agent has arrived.
    static constexpr float ArrivedDistance = 0.5f;

    AreaRouteActor() = default;
    AreaRouteActor(const AreaRouteActor& other) : IActor(other), BaseAgentInteractableActor(other), _size(other._size) {}

    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size) { _size = size; }

    bool IsOccupied() const override { return false; }
    void MoveToTarget(AgentActor* agent) override;
    void DoJob(float deltaTime) override;
    Engine::Task<void> OnAgentLeft(AgentActor* agent) override;
    bool Contains(const AgentActor* agent) const override;

    // Field: those of the base, _size.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    void SendToRandomPoint(AgentActor* agent);
    bool IsPending(const AgentActor* agent) const;
    void ForgetPending(const AgentActor* agent);

    glm::vec3 _size{0, 0, 0};
    std::vector<Engine::Ref<AgentActor>> _agents;
    // Agents standing at their point, with the seconds they have stood there.
    std::vector<std::pair<Engine::Ref<AgentActor>, float>> _pendingAgents;
    // The lists as they stood at the start of a frame's job, kept with their storage between frames.
    std::vector<std::pair<Engine::Ref<AgentActor>, float>> _pendingPass;
    std::vector<Engine::Ref<AgentActor>> _agentsPass;
    AgentsSystem* _agentsSystem = nullptr;
};

}  // namespace Geartide
