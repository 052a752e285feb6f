#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/Sequence.h"
#include "Scripts/Agents/AgentActor.h"
#include "Scripts/Core/AgentsInteractables/ICashPile.h"
#include "Scripts/Core/AgentsInteractables/RechargeableInteractableActor.h"

namespace Geartide {

class ClientActor;

// A snack machine in a rest room. Clients line up towards the world's -z from its client point;
// the first one buys a snack in 2.5 s of world time and pays the snack price onto the machine's
// cash pile. The snacks left are saved by the machine's id.
class VendingActor : public RechargeableInteractableActor {
    ENGINE_COMPONENT(VendingActor)

public:
    static inline const int VendingId = Engine::Animator::StringToHash("Vending");
    // Spacing of the line.
    static constexpr float PlaceSpacing = 1.5f;
    static constexpr float SaleSpeed = 0.4f;

    // A row of jars that appears on a refill; rows count from 1.
    struct JarsRowAnimation {
        int rowNumber = 1;
        std::vector<Engine::Ref<Engine::SceneObject>> jars;
    };

    // The player refilled a machine.
    static Engine::Event<>& ChargesRestoredByPlayer();

    VendingActor() = default;
    // A copy has nobody in line and no saved stock read yet.
    VendingActor(const VendingActor& other)
        : IActor(other), RechargeableInteractableActor(other), _id(other._id), _queueCapacity(other._queueCapacity),
          _clientPoint(other._clientPoint), _cashContainer(other._cashContainer), _filledState(other._filledState),
          _emptyState(other._emptyState), _jars(other._jars), _delay(other._delay), _stepDelay(other._stepDelay) {}

    const std::string& MachineId() const { return _id; }
    // Where the client of place n stands.
    glm::vec3 PlacePosition(int place) const;
    // Clients in line, the one at the machine first.
    std::vector<AgentActor*> Queue() const;

    int Count() const override { return static_cast<int>(_queue.size() + _routing.size()); }
    bool IsOccupied() const override { return Count() >= _queueCapacity; }
    void MoveToTarget(AgentActor* agent) override;
    void OnAgentArrived(AgentActor* agent) override;
    Engine::Task<void> OnAgentLeft(AgentActor* agent) override;
    bool Contains(const AgentActor* agent) const override;
    bool IsAgentBusy(const AgentActor* agent) const override;

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: those of the base, _id, _queueCapacity, _clientPoint, _cashContainer, _filledState,
    // _emptyState, _jars (rows of {_rowNumber, _jars}), _delay, _stepDelay.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void OnInteractionStarted() override;
    void OnInteractionFinished() override;
    void OnChargesAmountChanged() override;
    void OnChargesOver() override;
    void OnChargesRestored() override;
    bool CanStartInteraction() const override;
    float ProgressSpeed() const override { return SaleSpeed; }

private:
    void MoveLine();
    void OnClientStateChanged(ClientActor* client);
    void ShowLook(bool stocked);
    Engine::Task<void> PlayRefill();
    Engine::Task<void> ShowRow(JarsRowAnimation row);
    Engine::Task<void> Pay(glm::vec3 from);
    AgentActor* First() const { return _queue.empty() ? nullptr : _queue.front().Get(); }

    std::string _id;
    int _queueCapacity = 0;
    Engine::Ref<Engine::Transform> _clientPoint;
    Engine::Ref<ICashPile> _cashContainer;
    Engine::Ref<Engine::SceneObject> _filledState;
    Engine::Ref<Engine::SceneObject> _emptyState;
    std::vector<JarsRowAnimation> _jars;
    float _delay = 0.05f;
    float _stepDelay = 0.04f;

    std::vector<Engine::Ref<AgentActor>> _queue;
    std::vector<Engine::Ref<AgentActor>> _routing;
    // One per client sent here, until it heads for its car or leaves the station.
    std::vector<std::pair<Engine::Ref<AgentActor>, Engine::ScopedSubscription>> _clientSubscriptions;
    // Each jar's own scale, read when the machine joined the world.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, glm::vec3>> _jarScales;
    Engine::Sequence _chargeSequence;
    bool _wasEmpty = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Geartide
