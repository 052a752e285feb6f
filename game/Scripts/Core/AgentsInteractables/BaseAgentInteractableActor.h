#pragma once

#include <cstdint>
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/AgentsInteractables/IAgentInteractable.h"
#include "Scripts/Core/Rooms/IRoomInteractable.h"
#include "World/SceneActor.h"

namespace Geartide {

class AgentActor;

// A place in a room or a bay that the router sends agents to: it holds an agent from MoveToTarget
// until OnAgentLeft, the walk there included. The base holds nobody and counts as occupied, so an
// unknown kind is never picked.
class BaseAgentInteractableActor : public Brannock::SceneActor, public IAgentInteractable, public IRoomInteractable {
public:
    // An agent is done here; the router sends it on.
    Engine::Event<BaseAgentInteractableActor*, AgentActor*> InteractionFinished;

    int32_t Priority() const { return _priority; }
    const std::string& Id() const { return _id; }
    // The id of the room slot whose view holds it.
    void SetId(const std::string& id) override { _id = id; }

    virtual int Count() const { return 0; }
    virtual bool IsOccupied() const { return true; }
    virtual void MoveToTarget(AgentActor* agent) { (void)agent; }
    virtual void OnAgentArrived(AgentActor* agent) { (void)agent; }
    // Every frame from the router, on world time.
    virtual void DoJob(float deltaTime) { (void)deltaTime; }
    // Lets the agent go; completes once it may walk off.
    virtual Engine::Task<void> OnAgentLeft(AgentActor* agent);
    bool Contains(const AgentActor* agent) const override {
        (void)agent;
        return false;
    }
    // The agent is in the middle of something that a request must wait for.
    virtual bool IsAgentBusy(const AgentActor* agent) const {
        (void)agent;
        return false;
    }

    // Field: _priority.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;

protected:
    BaseAgentInteractableActor() = default;
    // A copy holds nobody and has no room id yet.
    BaseAgentInteractableActor(const BaseAgentInteractableActor& other)
        : IActor(other), SceneActor(other), IAgentInteractable(other), IRoomInteractable(other),
          _priority(other._priority) {}

private:
    int32_t _priority = 0;
    std::string _id;
};

}  // namespace Geartide
