#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSpawner.h"
#include "World/SceneActor.h"

namespace Geartide {

// The root of the station's location: the containers clients and cars are parented to, the
// points the simulation places them at, and the location's own actors, which join the world with
// it.
class LocationActor : public Brannock::SceneActor {
    ENGINE_COMPONENT(LocationActor)

public:
    LocationActor() = default;
    // A copy has no spawner yet.
    LocationActor(const LocationActor& other)
        : IActor(other), SceneActor(other), _actors(other._actors), _offers(other._offers),
          _clientsContainer(other._clientsContainer), _carsContainer(other._carsContainer),
          _spawnPoint(other._spawnPoint), _clientsSpawnPoint(other._clientsSpawnPoint),
          _clientsEntryPoint(other._clientsEntryPoint), _defaultClientPoint(other._defaultClientPoint),
          _visitorPoint(other._visitorPoint) {}

    Engine::Transform* ClientsContainer() const { return _clientsContainer.Get(); }
    Engine::Transform* CarsContainer() const { return _carsContainer.Get(); }
    // Where the player character starts.
    Engine::Transform* SpawnPoint() const { return _spawnPoint.Get(); }
    // Where clients appear and where they walk out.
    Engine::Transform* ClientsSpawnPoint() const { return _clientsSpawnPoint.Get(); }
    // The reception lines are spaced from here.
    Engine::Transform* ClientsEntryPoint() const { return _clientsEntryPoint.Get(); }
    // Where a client with nowhere to go waits.
    Engine::Transform* DefaultClientPoint() const { return _defaultClientPoint.Get(); }
    Engine::Transform* VisitorPoint() const { return _visitorPoint.Get(); }

    const std::vector<Engine::Ref<Brannock::SceneActor>>& Actors() const { return _actors; }
    // Null before the location joined a world.
    Core::Offers::DynamicOffersSpawner* OffersSpawner() const { return _offersSpawner.get(); }
    const std::vector<Engine::Ref<Core::Offers::DynamicOfferMarker>>& Offers() const { return _offers; }

    // Completes once the spawner and every listed actor have finished their own start.
    Engine::Task<void> OnInit(Brannock::IWorld& world) override;
    void Dispose() override;

    // Fields: _actors, _offers, _clientsContainer, _carsContainer, _spawnPoint, _clientsSpawnPoint,
    // _clientsEntryPoint, _defaultClientPoint, _visitorPoint.
    void ReadFields(const nlohmann::json& fields, Engine::TemplateReader& reader) override;
    void RemapReferences(const Engine::ReferenceMap& map) override;

private:
    std::vector<Engine::Ref<Brannock::SceneActor>> _actors;
    std::vector<Engine::Ref<Core::Offers::DynamicOfferMarker>> _offers;
    Engine::Ref<Engine::Transform> _clientsContainer;
    Engine::Ref<Engine::Transform> _carsContainer;
    Engine::Ref<Engine::Transform> _spawnPoint;
    Engine::Ref<Engine::Transform> _clientsSpawnPoint;
    Engine::Ref<Engine::Transform> _clientsEntryPoint;
    Engine::Ref<Engine::Transform> _defaultClientPoint;
    Engine::Ref<Engine::Transform> _visitorPoint;
    std::unique_ptr<Core::Offers::DynamicOffersSpawner> _offersSpawner;
};

}  // namespace Geartide
