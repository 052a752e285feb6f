/*
 * Takes cars from the pool through a whole visit. Registered clients wait in a queue; ManualUpdate
 * takes at most one living client per call and hands it to AddCar, which sets up a pooled car,
 * opens the gate and drives it in. The car's exit event leads to DriveOut, which reopens the gate,
 * drives the car away and returns it to the pool. Both run as coroutines over several frames, so
 * cars and bays are held as Refs and checked again after each wait. GetCarView keeps its own
 * record, per car type, of models used lately.
 */
#include "Scripts/Core/Cars/CarsQueueSystem.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Async/Tasks.h"
#include "Engine/Core/Random.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Configs/Markers/MarkerConfigs.h"
#include "Scripts/Configs/ViewsConfig.h"
#include "Scripts/Core/Boxes/BoxSystem.h"
#include "Scripts/Core/NPC/ClientActor.h"
#include "Scripts/Core/NPC/IClientRegistrations.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "World/World.h"

namespace Geartide {

using Brannock::ObjectPool::CorePool;
using Engine::RemoteContent::AssetReference;

CarsQueueSystem::CarsQueueSystem(Engine::Transform* carsContainer) : _carsContainer(carsContainer) {
    // Indexing creates an empty list for each of the two types. GetCarView looks the type up with
    // find, so a type without an entry here is refused with an exception.
    _usedCars[CarType::Common];
    _usedCars[CarType::Gold];
}

CarsQueueSystem::~CarsQueueSystem() = default;

void CarsQueueSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _boxesSystem = world.GetSystem<BoxSystem>();
    _clientsSystem = world.GetSystem<IClientRegistrations>();
    // If the configs service is missing, the marker configs stay null and CheckIsEnginesAllowed
    // skips its zone test.
    if (auto* configs = Tools::Services::Get<ConfigsService>()) _markerConfigs = configs->Get<Core::Configs::Markers::MarkerConfigs>();
    if (_clientsSystem)
        _clientRegistered = _clientsSystem->ClientRegistered.Subscribe([this](ClientActor* c) { OnClientRegistered(c); });
}

void CarsQueueSystem::Dispose() {
    // Unsubscribing comes first, so no client can be queued while the rest is cleared.
    _clientRegistered.Reset();
    _exitSubscriptions.clear();
    _clientsQueue.clear();
    BaseSystem::Dispose();
}

void CarsQueueSystem::OnClientRegistered(ClientActor* client) {
    if (client) _clientsQueue.emplace_back(client);
}

void CarsQueueSystem::ManualUpdate(float) {
    if (!_isSpawnAllowed) return;
    // The loop passes over clients that are gone, so they don't use up the turn of the next living
    // one.
    while (!_clientsQueue.empty()) {
        Engine::Ref<ClientActor> client = _clientsQueue.front();
        _clientsQueue.pop_front();
        // A client gone meanwhile has no car to bring.
        if (!client) continue;
        AddCar(client.Get()).Forget();
        return;
    }
}

Engine::Task<void> CarsQueueSystem::AddCar(ClientActor* client) {
    BoxContainerActor* bay = _boxesSystem ? _boxesSystem->GetBox(client->BoxId) : nullptr;
    if (!bay) throw std::logic_error("A registered client's bay \"" + client->BoxId + "\" is not in the box system.");
    const CarType type = client->CarType();
    auto* car = CorePool::Get<CarActor>(PoolKeys::CarActor);
    if (!car) throw std::runtime_error("The core pool has no CarActor.");
    // Subscribed before the car is initialised, so an exit raised early is not missed. The map
    // owns the subscription, and erasing the entry ends it.
    _exitSubscriptions[car] = car->MoveToExitTriggered.Subscribe([this](CarActor* c) { OnMoveToExitTriggered(c); });
    car->GetTransform()->SetParent(_carsContainer.Get());
    bay->OnCarArrived(car);
    // The raw pointers can dangle once the coroutine has been suspended; these Refs turn null
    // instead and are tested after each wait.
    Engine::Ref<CarActor> self(car);
    Engine::Ref<BoxContainerActor> box(bay);
    // Both tasks are created before either is awaited, so joining the world and initialising are
    // waited for together.
    auto added = World()->AddActor(car);
    auto initialised = car->Init(bay->BoxId(), bay->AssetType(), type);
    co_await Engine::Tasks::WhenAll(std::move(added), std::move(initialised));
    if (!self || !box) co_return;
    CarAddedToWorld.Raise(car);
    bay->PlayOpenGateAnimation();
    const bool allowed = CheckIsEnginesAllowed(bay->BoxId(), bay->MarkerId());
    Engine::Tween driveIn = car->MoveToBox(*bay, allowed);
    co_await driveIn.AwaitCompletion();
    if (!self || !box) co_return;
    // A car that needed nothing is done already; its sign stays off.
    bay->PlayCloseGateAnimation(!car->IsAllBreakagesFixed());
}

Engine::Task<AssetReference> CarsQueueSystem::GetCarView(CarType type) {
    auto* configs = Tools::Services::Get<ConfigsService>();
    if (!configs) throw std::logic_error("Car views come from the configs service.");
    auto views = co_await configs->GetAsync<Configs::ViewsConfig>();
    const std::vector<AssetReference> cars = views ? views->GetCars(type) : std::vector<AssetReference>{};
    // Looked up after the await, so no iterator or reference into the map is held while the
    // coroutine is suspended.
    auto used = _usedCars.find(type);
    if (used == _usedCars.end() || cars.empty())
        throw std::invalid_argument("No car views for the car type " + std::to_string(static_cast<int>(type)) + ".");
    std::vector<AssetReference>& recent = used->second;
    const auto isRecent = [&recent](const AssetReference& r) {
        return std::any_of(recent.begin(), recent.end(), [&r](const AssetReference& u) { return u.AssetGUID() == r.AssetGUID(); });
    };
    // Drawing among the views not used lately is the same as drawing until one is not; with one or
    // two views all of them can be recent, and then the list starts over first.
    std::vector<AssetReference> fresh;
    // Models are compared by asset GUID, so two references to the same asset count as one model.
    std::copy_if(cars.begin(), cars.end(), std::back_inserter(fresh), [&](const AssetReference& r) { return !isRecent(r); });
    if (fresh.empty()) {
        recent.clear();
        fresh = cars;
    }
    AssetReference drawn = fresh[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(fresh.size())))];
    // Tested before the push, so the model just drawn is on the list for the next draw. With four
    // models, the first three draws fill the list to three; the fourth must take the remaining
    // one, finds 3 > 2, clears the list and leaves only itself, so the fifth can be any of the
    // other three.
    if (recent.size() > cars.size() / 2) recent.clear();
    recent.push_back(drawn);
    co_return drawn;
}

bool CarsQueueSystem::CheckIsEnginesAllowed(const std::string& boxId, const std::string& markerId) const {
    // The unlock comes before everything else: while the feature is not ready the answer is false,
    // even without marker configs.
    if (!Triggers::IFeatureUnlocks::IsReady(PartsFeature)) return false;
    if (!_markerConfigs || !_boxesSystem) return true;
    const int32_t zone = _markerConfigs->ZoneId(markerId);
    for (CarActor* car : Actors1) {
        // The asking car may already be among the actors, so its own bay is skipped; otherwise it
        // could refuse itself.
        if (!car || car->BoxId() == boxId || !car->ContainExtraBreakdowns()) continue;
        const BoxContainerActor* bay = _boxesSystem->GetBox(car->BoxId());
        // One car with extra breakdowns in the same zone is enough to refuse, while cars in other
        // zones have no influence.
        if (bay && _markerConfigs->ZoneId(bay->MarkerId()) == zone) return false;
    }
    return true;
}

void CarsQueueSystem::OnMoveToExitTriggered(CarActor* car) { DriveOut(car).Forget(); }

Engine::Task<void> CarsQueueSystem::DriveOut(CarActor* car) {
    BoxContainerActor* bay = _boxesSystem ? _boxesSystem->GetBox(car->BoxId()) : nullptr;
    if (!bay) throw std::logic_error("A leaving car's bay \"" + car->BoxId() + "\" is not in the box system.");
    Engine::Ref<CarActor> self(car);
    Engine::Ref<BoxContainerActor> box(bay);
    // The lock is set before the gate opens and released only in the callback at the end of the
    // drive, so it spans the whole way out.
    bay->LockOpenState(true);
    Engine::Tween open = bay->PlayOpenGateAnimation();
    if (open.IsActive()) co_await open.AwaitCompletion();
    if (!self || !box) co_return;
    // A bay without a spawn point gives the car its own position as target, so the move still
    // takes place and its callback does the cleanup.
    const glm::vec3 target = bay->SpawnPoint() ? bay->SpawnPoint()->Position() : car->Transform()->Position();
    // The callback runs after this coroutine has ended, so it holds its own copies of the Refs.
    // The bay is handled first and freed even if the car has vanished on the way.
    car->Move(target, [this, self, box] {
        CarActor* leaving = self.Get();
        if (BoxContainerActor* b = box.Get()) {
            b->OnCarLeft();
            b->LockOpenState(false);
            b->PlayCloseGateAnimation(false);
        }
        if (!leaving) return;
        // The subscription ends before the car goes back to the pool, since AddCar subscribes anew
        // whenever it takes a car out. Release comes last because the car may be handed out again
        // afterwards.
        _exitSubscriptions.erase(leaving);
        if (World()) World()->RemoveActor(leaving);
        CorePool::Release(*leaving);
    });
}

CarActor* CarsQueueSystem::FindBoxContainerWithBreakages() const {
    // Cars are tried in the actors' order, so among several matches the one listed first is
    // returned.
    for (CarActor* car : Actors1)
        if (car && !car->IsAllBreakagesFixed()) return car;
    return nullptr;
}

CarActor* CarsQueueSystem::FindBoxContainerThatNeedEngine() const {
    for (CarActor* car : Actors1)
        if (car && car->NeedBroughtEngine()) return car;
    return nullptr;
}

}  // namespace Geartide
