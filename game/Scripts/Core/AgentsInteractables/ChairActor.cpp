/*
 * Seats agents along a row worked out once in OnInit. An agent's index in _agents selects its
 * position in _positions, both when it is sent and when it arrives. Arrival snaps it into place
 * and starts the sitting pose; leaving ends the pose and holds the caller until the agent has had
 * time to stand up.
 */
#include "Scripts/Core/AgentsInteractables/ChairActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Async/Tasks.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"

namespace Geartide {

Engine::Task<void> ChairActor::OnInit(Brannock::IWorld& world) {
    co_await BaseAgentInteractableActor::OnInit(world);
    const Engine::Transform* t = Transform();
    _positions.clear();
    for (int32_t i = 0; i < _places; ++i) {
        // Centres the row on the chair: 3 places with an offset of 1 give -1, 0 and 1, while 2
        // places give -0.5 and 0.5.
        const float along = _offset * (static_cast<float>(i) - static_cast<float>(_places - 1) / 2.0f);
        _positions.push_back(t->Position() + t->Forward() * along);
    }
}

void ChairActor::MoveToTarget(AgentActor* agent) {
    // Read before the agent is added, so the current count is the index it is about to get.
    const auto seat = static_cast<std::size_t>(_agents.size());
    const Engine::Transform* t = Transform();
    // Seats past the row (never picked while it is full) leave the agent standing at the chair.
    const glm::vec3 at = seat < _positions.size() ? _positions[seat] : t->Position();
    Engine::Ref<ChairActor> self(this);
    Engine::Ref<AgentActor> walker(agent);
    agent->Move(at + t->Forward() * 0.2f + t->Right(), [self, walker] {
        if (ChairActor* chair = self.Get())
            if (AgentActor* a = walker.Get()) chair->OnAgentArrived(a);
    });
    _agents.emplace_back(agent);
}

void ChairActor::OnAgentArrived(AgentActor* agent) {
    const int i = IndexOf(agent);
    // An agent released during its walk has index -1, and one beyond the row has no seat; neither
    // may sit down.
    if (i < 0 || i >= static_cast<int>(_positions.size())) return;
    if (Engine::Animator* animator = agent->Animator.Get()) animator->SetInteger(SitIndexId, 0);
    const glm::vec3 seat = _positions[static_cast<std::size_t>(i)];
    const glm::vec3 right = Transform()->Right();
    agent->SetPosition(seat + right);
    // Looking one unit further along the same direction turns the agent to face the chair's right.
    agent->GetTransform()->LookAt(seat + right * 2.0f);
}

Engine::Task<void> ChairActor::OnAgentLeft(AgentActor* agent) {
    if (Engine::Animator* animator = agent->Animator.Get()) animator->SetInteger(SitIndexId, -1);
    // The place is freed before the delay, so another agent can be sent while this one stands up.
    // The agent pointer is not used after the wait.
    std::erase_if(_agents, [agent](const Engine::Ref<AgentActor>& a) { return a.Get() == agent; });
    co_await Engine::Tasks::DelaySeconds(StandUpTime);
}

bool ChairActor::Contains(const AgentActor* agent) const { return IndexOf(agent) >= 0; }

int ChairActor::IndexOf(const AgentActor* agent) const {
    for (std::size_t i = 0; i < _agents.size(); ++i)
        if (_agents[i].Get() == agent) return static_cast<int>(i);
    return -1;
}

void ChairActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseAgentInteractableActor::ReadFields(fields, reader);
    reader.Read(fields, "_places", _places);
    reader.Read(fields, "_offset", _offset);
}

}  // namespace Geartide
