#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/AgentsInteractables/BaseAgentInteractableActor.h"

namespace Geartide {

// A row of seats centred on the chair along its forward axis. Agents take the seats in the order
// they were sent; one that leaves frees its place for the next one sent.
class ChairActor : public BaseAgentInteractableActor {
    ENGINE_COMPONENT(ChairActor)

public:
    static inline const int SitIndexId = Engine::Animator::StringToHash("SitIndex");
    // Standing up takes this long, on the engine's clock.
    static constexpr float StandUpTime = 0.85f;

    ChairActor() = default;
    ChairActor(const ChairActor& other)
        : IActor(other), BaseAgentInteractableActor(other), _places(other._places), _offset(other._offset) {}

    int32_t Places() const { return _places; }
    // Empty before the chair joins a world.
    const std::vector<glm::vec3>& Positions() const { return _positions; }

    int Count() const override { return static_cast<int>(_agents.size()); }
    bool IsOccupied() const override { return Count() >= _places; }
    void MoveToTarget(AgentActor* agent) override;
    void OnAgentArrived(AgentActor* agent) override;
    Engine::Task<void> OnAgentLeft(AgentActor* agent) override;
    bool Contains(const AgentActor* agent) const override;

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;

    // Fields: those of the base, _places, _offset.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

private:
    int IndexOf(const AgentActor* agent) const;

    int32_t _places = 0;
    float _offset = 0;
    std::vector<Engine::Ref<AgentActor>> _agents;
    std::vector<glm::vec3> _positions;
};

}  // namespace Geartide
