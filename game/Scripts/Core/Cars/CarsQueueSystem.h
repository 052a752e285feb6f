#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/RemoteContent/AssetReference.h"
#include "Engine/Scene/Transform.h"
#include "Scripts/Configs/CarType.h"
#include "Scripts/Core/Cars/CarActor.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Configs::Markers {
class MarkerConfigs;
}

namespace Geartide {

class BoxSystem;
class ClientActor;
class IClientRegistrations;

// Owns the cars: brings each registered client's car into the client's reserved bay, one car a
// frame, and drives it out once its owner is back. It picks the model a car comes in, keeping the
// models used lately aside, and lets at most one car per zone ask for delivered parts.
class CarsQueueSystem : public Brannock::BaseSystem<CarActor> {
public:
    static constexpr const char* PartsFeature = Triggers::FeatureNames::AccumulatorUsing;

    // Cars are parented under the location's cars container.
    explicit CarsQueueSystem(Engine::Transform* carsContainer);
    ~CarsQueueSystem() override;

    // A car was set up and added to the world, just before it drives in.
    Engine::Event<CarActor*> CarAddedToWorld;

    void Setup(Brannock::World& world) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

    void OnClientRegistered(ClientActor* client);
    // Tutorials hold arrivals back; clients registered meanwhile keep their order.
    void SetSpawnAllowed(bool isAllowed) { _isSpawnAllowed = isAllowed; }
    bool IsSpawnAllowed() const { return _isSpawnAllowed; }
    std::size_t WaitingClients() const { return _clientsQueue.size(); }
    // The cars in the station, in the order they came.
    std::vector<CarActor*> Cars() const {
        std::vector<CarActor*> cars;
        for (CarActor* car : Actors1) cars.push_back(car);
        return cars;
    }

    // Brings the client's car into its bay.
    Engine::Task<void> AddCar(ClientActor* client);
    // A model of the type that was not used lately. Only Common and Gold cars are asked for.
    Engine::Task<Engine::RemoteContent::AssetReference> GetCarView(CarType type);
    // No car of another bay in the bay's zone asks for parts, and parts are unlocked.
    bool CheckIsEnginesAllowed(const std::string& boxId, const std::string& markerId) const;
    void OnMoveToExitTriggered(CarActor* car);

    // The first car with a breakage left, or null.
    CarActor* FindBoxContainerWithBreakages() const;
    // The first car waiting for its first part, or null.
    CarActor* FindBoxContainerThatNeedEngine() const;

private:
    Engine::Task<void> DriveOut(CarActor* car);

    Engine::Ref<Engine::Transform> _carsContainer;
    std::map<CarType, std::vector<Engine::RemoteContent::AssetReference>> _usedCars;
    std::deque<Engine::Ref<ClientActor>> _clientsQueue;
    std::shared_ptr<Core::Configs::Markers::MarkerConfigs> _markerConfigs;
    BoxSystem* _boxesSystem = nullptr;
    IClientRegistrations* _clientsSystem = nullptr;
    bool _isSpawnAllowed = true;
    Engine::ScopedSubscription _clientRegistered;
    std::map<CarActor*, Engine::ScopedSubscription> _exitSubscriptions;
};

}  // namespace Geartide
