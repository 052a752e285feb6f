#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/AgentType.h"
#include "Scripts/Core/Markers/IStaffMarker.h"
#include "Scripts/Core/Markers/Purchasable/PurchasableMarkerActor.h"
#include "Scripts/Core/Systems/UpdateSystem/IFixedUpdate.h"
#include "World/SceneActor.h"

namespace Geartide {

namespace Data {
class CoreDataManager;
}

class AssistantMarkerContainer;

// The pad a staff member is hired and trained on.
class AssistantMarker : public PurchasableMarkerActor, public IStaffMarker {
    ENGINE_COMPONENT(AssistantMarker)

public:
    AssistantMarker() = default;
    AssistantMarker(const AssistantMarker& other) = default;

    AssistantMarkerContainer* Container() const { return _container.Get(); }
    void SetContainer(AssistantMarkerContainer* container);
    // The container's kind; a pad without one hires mechanics.
    AgentType AssistantType() const;
    AgentType HiredAgentType() const override { return AssistantType(); }

private:
    Engine::Ref<AssistantMarkerContainer> _container;
};

// A hiring spot for one kind of staff: the pad that sells the next level, where the hire appears
// and the groups he will serve. Level 0 is nobody hired. The spot only counts the purchases; the
// staff system saves them once its staff member is ready.
class AssistantMarkerContainer : public Brannock::SceneActor, public IFixedUpdate {
    ENGINE_COMPONENT(AssistantMarkerContainer)

public:
    AssistantMarkerContainer() = default;
    // A copy is a new spot: the template's points, pad and groups, not hired.
    AssistantMarkerContainer(const AssistantMarkerContainer& other)
        : IActor(other), SceneActor(other), IFixedUpdate(other), _spawnPoint(other._spawnPoint),
          _marker(other._marker), _assistantType(other._assistantType), _availableGroups(other._availableGroups) {}

    // After each purchase, with the new level.
    Engine::Event<AssistantMarkerContainer*> MarkerUpgraded;

    glm::vec3 SpawnPosition() const;
    Geartide::AgentType AgentType() const { return _assistantType; }
    const std::vector<std::string>& AvailableGroups() const { return _availableGroups; }
    // The pad's id, the key of the saved staff record; empty without a pad.
    const std::string& MarkerId() const;
    int Level() const { return _level; }
    AssistantMarker* Marker() const { return _marker.Get(); }

    void SetSpawnPoint(Engine::Transform* point) { _spawnPoint = point; }
    void SetMarker(AssistantMarker* marker) { _marker = marker; }
    void SetAgentType(Geartide::AgentType type) { _assistantType = type; }
    void SetAvailableGroups(std::vector<std::string> groups) { _availableGroups = std::move(groups); }

    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void ManualFixedUpdate(float fixedDeltaTime) override;
    void Dispose() override;

    // Fields: _spawnPoint, _marker, _assistantType (the kind's number), _availableGroups.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    void Upgrade();

    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<AssistantMarker> _marker;
    Geartide::AgentType _assistantType = Geartide::AgentType::Mechanic;
    std::vector<std::string> _availableGroups;
    Data::CoreDataManager* _coreDataManager = nullptr;
    Engine::ScopedSubscription _markerSubscription;
    bool _isTriggered = false;
    int _level = 0;
};

}  // namespace Geartide
