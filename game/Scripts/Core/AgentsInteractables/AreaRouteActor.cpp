/*
 * Keeps agents strolling by cycling each one between walking and standing. MoveToTarget sends an
 * agent off and lists it in _agents; DoJob spots arrivals, moves them into _pendingAgents with a
 * timer, and sends them out again when the timer runs out. An agent that stands is therefore in
 * both lists, and leaving must clear both.
 */
#include "Scripts/Core/AgentsInteractables/AreaRouteActor.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/TemplateReader.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/AgentsInteractables/AgentsSystem.h"
#include "World/IWorld.h"

namespace Geartide {

void AreaRouteActor::MoveToTarget(AgentActor* agent) {
    SendToRandomPoint(agent);
    _agents.emplace_back(agent);
}

void AreaRouteActor::SendToRandomPoint(AgentActor* agent) {
    // Looked up on first need, since there may be no world yet; without the system the first draw
    // is accepted.
    if (!_agentsSystem && World) _agentsSystem = World->GetSystem<AgentsSystem>();
    const glm::vec3 centre = Transform()->Position();
    glm::vec3 point{0, 0, 0};
    for (int attempt = 0; attempt < MaxRandomAttempts; ++attempt) {
        // The box follows the world axes: a centre x of 10 with a size x of 4 draws from 8 to 12.
        // Height stays 0.
        point.x = Engine::Random::Range(centre.x - _size.x / 2, centre.x + _size.x / 2);
        point.z = Engine::Random::Range(centre.z - _size.z / 2, centre.z + _size.z / 2);
        // If the last draw is crowded too, it is used anyway, so the agent still gets a
        // destination.
        if (!_agentsSystem || !_agentsSystem->HasAgentInRadius(point, SearchRadius)) break;
    }
    agent->Move(point, nullptr);
    ForgetPending(agent);
}

void AreaRouteActor::DoJob(float deltaTime) {
    // Sending an agent on erases from _pendingAgents, which would invalidate a loop running over
    // that list directly.
    _pendingPass.assign(_pendingAgents.begin(), _pendingAgents.end());
    const auto& snapshot = _pendingPass;
    for (const auto& [held, waited] : snapshot) {
        AgentActor* agent = held.Get();
        if (!agent) {
            ForgetPending(nullptr);
            continue;
        }
        if (waited >= StayTime) {
            SendToRandomPoint(agent);
            continue;
        }
        // The time goes to the live entry, found by agent because erasures shift positions; the
        // copy keeps the old value.
        for (auto& entry : _pendingAgents)
            if (entry.first.Get() == agent) entry.second += deltaTime;
    }
    // An agent sent on above is no longer pending but is still in the copy, so its finished path
    // cannot count as a new arrival this frame.
    const auto inSnapshot = [&snapshot](const AgentActor* agent) {
        for (const auto& entry : snapshot)
            if (entry.first.Get() == agent) return true;
        return false;
    };
    _agentsPass.assign(_agents.begin(), _agents.end());
    for (const auto& held : _agentsPass) {
        AgentActor* agent = held.Get();
        if (!agent || inSnapshot(agent)) continue;
        const Engine::NavMeshAgent* nav = agent->Agent();
        // Without a path yet (its destination is set on its own next frame) it has not arrived anywhere.
        if (!nav || !nav->IsOnNavMesh() || nav->PathPending() || !nav->HasPath()) continue;
        if (nav->RemainingDistance() < ArrivedDistance && !IsPending(agent)) _pendingAgents.emplace_back(held, 0.0f);
    }
    _pendingPass.clear();
    _agentsPass.clear();
}

Engine::Task<void> AreaRouteActor::OnAgentLeft(AgentActor* agent) {
    std::erase_if(_agents, [agent](const Engine::Ref<AgentActor>& a) { return a.Get() == agent; });
    ForgetPending(agent);
    co_return;
}

bool AreaRouteActor::Contains(const AgentActor* agent) const {
    for (const auto& a : _agents)
        if (a.Get() == agent) return true;
    return false;
}

bool AreaRouteActor::IsPending(const AgentActor* agent) const {
    for (const auto& entry : _pendingAgents)
        if (entry.first.Get() == agent) return true;
    return false;
}

void AreaRouteActor::ForgetPending(const AgentActor* agent) {
    std::erase_if(_pendingAgents, [agent](const auto& entry) { return entry.first.Get() == agent; });
}

void AreaRouteActor::ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) {
    BaseAgentInteractableActor::ReadFields(fields, reader);
    reader.Read(fields, "_size", _size);
}

}  // namespace Geartide
