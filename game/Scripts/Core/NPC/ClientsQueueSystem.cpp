/*
 * Spawns clients into the shortest reception line, registers them at the desks, and sends them to
 * their cars when the bays finish. A desk's line holds clients still walking and clients already
 * standing, and only the head of the standing ones can be registered. An ordinary head needs a
 * reserved bay before its desk is told OnReached, while a wanderer needs none. The desk answers
 * with Triggered, which takes the head out, moves the others up and looks for the next desk to
 * serve. A reservation lasts from the line until the client reaches its car.
 */
#include "Scripts/Core/NPC/ClientsQueueSystem.h"

#include <algorithm>
#include <exception>
#include <limits>

#include <glm/geometric.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/MathUtil.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tweening/TransformTweens.h"
#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Core/AgentsInteractables/IAgentInteractable.h"
#include "Scripts/Core/AgentsInteractables/IAgentsBehaviourSystem.h"
#include "Scripts/Core/AgentsInteractables/IRoomsSystem.h"
#include "Scripts/Core/AgentsInteractables/IWandererClientsSystem.h"
#include "Scripts/Core/Boxes/IBoxContainer.h"
#include "Scripts/Core/Boxes/IBoxSystem.h"
#include "Scripts/Core/Cars/ICarActor.h"
#include "Scripts/Core/NPC/ILocationPoints.h"
#include "Scripts/Core/NPC/WandererClientActor.h"
#include "Scripts/Core/RegistrationTable/IRegistrationTable.h"
#include "Scripts/Core/Systems/TweenSystem/TweenSystem.h"
#include "Scripts/Data/CoreDataManager.h"
#include "Scripts/Pool/CorePool.h"
#include "Scripts/Pool/PoolKeys.h"
#include "Scripts/Services/DataService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Skins/SkinsConfig.h"
#include "World/World.h"

namespace Geartide {

namespace {

// A null client counts as no wanderer, so callers need no check of their own.
bool IsWanderer(const ClientActor* client) { return client && client->IsWanderer(); }

float RandomIdleTime() { return Engine::Random::Range(AgentActor::MinTimer, AgentActor::MaxTimer); }

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
    std::erase(list, item);
}

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

ClientsQueueSystem::ClientsQueueSystem(const ILocationPoints& location) : _location(location) {
    if (auto* configs = Tools::Services::Get<ConfigsService>()) _skinsConfig = configs->Get<SkinsConfig>();
}

ClientsQueueSystem::~ClientsQueueSystem() = default;

// The other systems are looked up once, here, and any of them may be null. Later code tests each
// before use and falls back, for example to the default client point when there is no behaviour
// system.
void ClientsQueueSystem::Setup(Brannock::World& world) {
    BaseSystem::Setup(world);
    _wandererClientsSystem = world.GetSystem<IWandererClientsSystem>();
    _boxesSystem = world.GetSystem<IBoxSystem>();
    _behaviourSystem = world.GetSystem<IAgentsBehaviourSystem>();
    _roomsSystem = world.GetSystem<IRoomsSystem>();
    if (_boxesSystem) {
        _boxJobFinished = _boxesSystem->BoxJobFinished.Subscribe([this](IBoxContainer* box) { OnBoxJobFinished(box); });
        _boxPrepared = _boxesSystem->BoxPrepared.Subscribe([this](IBoxContainer* box) { OnBoxPrepared(box); });
    }
    if (_roomsSystem)
        if (auto* changed = _roomsSystem->RestRoomChanged())
            _restRoomChanged = changed->Subscribe([this] { OnRestRoomChanged(); });
}

void ClientsQueueSystem::Dispose() {
    _restRoomChanged.Reset();
    BaseSystem::Dispose();
}

// ---- actors ----

void ClientsQueueSystem::OnActorAdded(ClientActor* client) {
    // Apply may have listed the client already, so the check keeps it from standing in the list
    // twice.
    if (client->IsActiveClient() && !Contains(_activeClients, client)) _activeClients.push_back(client);
}

void ClientsQueueSystem::OnActorRemoved(ClientActor* client) { Erase(_activeClients, client); }

void ClientsQueueSystem::OnActorAdded(IRegistrationTableContainer* container) {
    // Only one container is served at a time; another is ignored while the first is present. Its
    // desks get their lines before the limit is worked out.
    if (_registrationTableContainer) return;
    _registrationTableContainer = container;
    _containerUpgraded = container->Upgraded.Subscribe([this] { OnTableContainerUpgraded(); });
    for (IRegistrationTable* table : container->Tables()) AddLine(table);
    UpdateMaxQueueSizeFromTables();
}

void ClientsQueueSystem::OnActorRemoved(IRegistrationTableContainer* container) {
    if (container != _registrationTableContainer) return;
    _containerUpgraded.Reset();
    // Dropping the lines also drops the desk subscriptions they hold. The remembered desk is
    // forgotten too, since it belonged to this container.
    _tablesData.clear();
    _nextRegistrationTable = nullptr;
    _registrationTableContainer = nullptr;
}

// ---- lines ----

ClientsQueueSystem::TableLine* ClientsQueueSystem::FindLine(const IRegistrationTable* table) {
    for (auto& line : _tablesData)
        if (line->table == table) return line.get();
    return nullptr;
}

const ClientsQueueSystem::TableLine* ClientsQueueSystem::FindLine(const IRegistrationTable* table) const {
    return const_cast<ClientsQueueSystem*>(this)->FindLine(table);
}

const ClientsQueueSystem::TableRouteData* ClientsQueueSystem::Line(const IRegistrationTable* table) const {
    const auto* line = FindLine(table);
    return line ? &line->data : nullptr;
}

void ClientsQueueSystem::AddLine(IRegistrationTable* table) {
    // Each line lives on the heap, so a pointer from FindLine stays valid when further lines are
    // added and the vector grows.
    auto line = std::make_unique<TableLine>();
    line->table = table;
    line->triggered = table->Triggered.Subscribe([this](IRegistrationTable* t) { OnRegistrationTableTriggered(t); });
    _tablesData.push_back(std::move(line));
}

std::vector<IRegistrationTable*> ClientsQueueSystem::Tables() const {
    return _registrationTableContainer ? _registrationTableContainer->Tables() : std::vector<IRegistrationTable*>{};
}

void ClientsQueueSystem::UpdateMaxQueueSizeFromTables() {
    // This limit is for all desks together, not for each one. The lines stay even because a new
    // client picks the shortest.
    _maxQueueSize = DefaultMaxQueueSize * static_cast<int>(Tables().size());
}

glm::vec3 ClientsQueueSystem::CalculatePositionOffset(const glm::vec3& clientPoint) const {
    const Engine::Transform* entry = _location.ClientsEntryPoint();
    // Without an entry point the vector is zero, so the offset is zero too and every place falls
    // on the client point.
    const glm::vec3 towards = clientPoint - (entry ? entry->Position() : clientPoint);
    const float length = glm::length(towards);
    // Only the z share of the direction counts. With the entry at (0, 0, 0) and the desk point at
    // (3, 0, 4), the length is 5 and dz is 0.8, so neighbours stand 0.8 * QueueOffset apart.
    const float dz = length < 1e-5f ? 0.0f : towards.z / length;
    // Lines run along z only, from the desk towards the entry side.
    return {0, 0, QueueOffset * dz};
}

glm::vec3 ClientsQueueSystem::QueuePlace(const IRegistrationTable* table, int index) const {
    const glm::vec3 clientPoint = table->ClientPoint()->Position();
    // Index 0 is the client point itself, and higher indexes step back from it. In the example of
    // dz = 0.8 and a desk point at z = 4, index 2 stands at z = 4 - 1.6 * QueueOffset.
    return clientPoint - static_cast<float>(index) * CalculatePositionOffset(clientPoint);
}

// ---- spawning ----

void ClientsQueueSystem::ManualUpdate(float deltaTime) {
    _timeToSpawnClient -= deltaTime;
    if (_timeToSpawnClient >= 0) return;
    int inLines = 0;
    for (const auto& line : _tablesData) inLines += line->data.Count();
    if (inLines < _maxQueueSize) SpawnClient();
    // The timer restarts even when the lines were full, so a place that frees up is noticed at the
    // next tick of the cooldown, not at once.
    _timeToSpawnClient = ClientsSpawnCooldown;
}

void ClientsQueueSystem::SpawnClient() { SpawnClientAsync().Forget(); }

Engine::Task<void> ClientsQueueSystem::SpawnClientAsync() {
    IRegistrationTable* table = FindTableWithMinClients();
    if (!table) co_return;
    const Engine::Transform* spawnPoint = _location.ClientsSpawnPoint();
    ClientActor* client = GetClient(spawnPoint ? spawnPoint->Position() : glm::vec3(0));
    if (!client) co_return;

    if (_skinsConfig)
        if (const auto* skin = _skinsConfig->GetAgentSkin(_skinsConfig->GetAgentViewId(AgentType::Customer))) {
            // The client is already out of the pool here, so a failed look has to give it back
            // before the exception travels on.
            std::exception_ptr failure;
            try {
                co_await client->SetSkin(*skin);
            } catch (...) {
                failure = std::current_exception();
            }
            if (failure) {
                Brannock::ObjectPool::CorePool::Release(*client);
                std::rethrow_exception(failure);
            }
        }

    // The desk may have gone while the look loaded.
    auto* line = FindLine(table);
    if (!line) {
        Brannock::ObjectPool::CorePool::Release(*client);
        co_return;
    }
    client->GetTransform()->SetParent(_location.ClientsContainer());
    client->SetState(ClientState::InQueue);
    // The place is taken now, not before the look loaded: two spawns that overlap would otherwise
    // both have counted the same line and walked to the same place.
    const glm::vec3 target = QueuePlace(table, line->data.Count());
    client->Move(target, [this, client, table] { OnClientReachedTable(client, table); });
    if (client->IsActiveClient()) line->data.RoutingClients.push_back(client);
    co_await World()->AddActor(client);
    ClientSpawned.Raise(client);
}

template <class T>
T* ClientsQueueSystem::CreateClientActor(const char* key, const glm::vec3& spawnPosition) {
    auto* client = Brannock::ObjectPool::CorePool::Get<T>(key);
    // Init places the client at the spawn point before anything else uses it; an empty pool result
    // is passed on as null.
    if (client) client->Init(spawnPosition);
    return client;
}

ClientActor* ClientsQueueSystem::GetClient(const glm::vec3& spawnPosition) {
    const int wanderers = _wandererClientsSystem ? _wandererClientsSystem->CurrentWanderClientsCount() : 0;
    // The share of wanderers among active clients, for example 2 of 8 gives 0.25. With nobody
    // active it is 0, which avoids a division by zero.
    const float ratio =
        _activeClients.empty() ? 0.0f : static_cast<float>(wanderers) / static_cast<float>(_activeClients.size());
    // Wanderers need a rest room to go to, so they come only once one is unlocked and the wanderer
    // system accepts the current share.
    if (_wandererClientsSystem && _roomsSystem && _roomsSystem->HasAnyUnlockedRoom(RoomType::Rest) &&
        _wandererClientsSystem->CanCreateWanderClient(ratio))
        return CreateClientActor<WandererClientActor>(PoolKeys::WandererClientActor, spawnPosition);
    return CreateClientActor<ClientActor>(PoolKeys::ClientActor, spawnPosition);
}

// ---- queries ----

ClientActor* ClientsQueueSystem::GetAnyClient() const { return _activeClients.empty() ? nullptr : _activeClients.front(); }

IRegistrationTable* ClientsQueueSystem::FindClosestTable(const glm::vec3& position) const {
    IRegistrationTable* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& line : _tablesData) {
        const glm::vec3 d = line->table->Transform()->Position() - position;
        // Squared distances order the desks just as real ones would, without a square root.
        const float distance = glm::dot(d, d);
        if (distance < best) {
            best = distance;
            closest = line->table;
        }
    }
    return closest;
}

IRegistrationTable* ClientsQueueSystem::FindTableWithMinClients() const {
    IRegistrationTable* least = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (const auto& line : _tablesData) {
        // The strict comparison gives a tie to the line added first: with counts 2, 1 and 1 the
        // second desk is chosen. Without lines the result is null.
        if (line->data.Count() < fewest) {
            fewest = line->data.Count();
            least = line->table;
        }
    }
    return least;
}

Engine::Transform* ClientsQueueSystem::CashContainerTransform() const {
    return _registrationTableContainer ? _registrationTableContainer->CashContainerTransform() : nullptr;
}

// ---- bays ----

IBoxContainer* ClientsQueueSystem::ReservedBox(const ClientActor* client) const {
    for (const auto& [holder, box] : _reservedBoxes)
        if (holder == client) return box;
    return nullptr;
}

bool ClientsQueueSystem::IsBoxEmpty(const IBoxContainer* box) const {
    return std::none_of(_reservedBoxes.begin(), _reservedBoxes.end(), [box](const auto& r) { return r.second == box; });
}

IBoxContainer* ClientsQueueSystem::GetAvailableBox() const {
    if (!_boxesSystem) return nullptr;
    // A bay can be empty for the box system and yet be promised to a client who is still in line,
    // so both checks are needed.
    for (IBoxContainer* box : _boxesSystem->FindEmptyBoxes())
        if (IsBoxEmpty(box)) return box;
    return nullptr;
}

// Keeps one entry per client; a second call for the same client replaces its bay. It does not
// check whether another client holds the bay, so callers have to make sure of that first.
void ClientsQueueSystem::Reserve(ClientActor* client, IBoxContainer* box) {
    for (auto& reservation : _reservedBoxes)
        if (reservation.first == client) {
            reservation.second = box;
            return;
        }
    _reservedBoxes.emplace_back(client, box);
}

void ClientsQueueSystem::RemoveReservation(const ClientActor* client) {
    std::erase_if(_reservedBoxes, [client](const auto& r) { return r.first == client; });
}

bool ClientsQueueSystem::IsAllAdminsBusy() const {
    const auto tables = Tables();
    // Without desks this is true as well, which makes OnBoxPrepared stop at once.
    return std::all_of(tables.begin(), tables.end(), [](const IRegistrationTable* t) { return t->IsActive(); });
}

// ---- the road of a client ----

void ClientsQueueSystem::StartIdleTimer(ClientActor* client) { client->StartTimer(RandomIdleTime()); }

void ClientsQueueSystem::OnClientReachedTable(ClientActor* client, IRegistrationTable* table) {
    // The container may have been removed while the client walked, and then there is no line left
    // to join.
    auto* line = FindLine(table);
    if (!line) return;
    auto& queued = line->data.QueuedClients;
    Erase(line->data.RoutingClients, client);
    // A client slotted in by Apply may still arrive with this action: it is in the line already.
    if (!Contains(queued, client)) queued.push_back(client);
    // Only the head may call the desk. If no bay is free, it simply waits here, and OnBoxPrepared
    // or SetNext can reserve one for it later.
    if (queued.front() == client) {
        IBoxContainer* box = GetAvailableBox();
        if (IsWanderer(client)) {
            table->OnReached();
        } else if (box && !ReservedBox(client)) {
            Reserve(client, box);
            table->OnReached();
        }
    }
    StartIdleTimer(client);
}

void ClientsQueueSystem::OnRegistrationTableTriggered(IRegistrationTable* table) {
    auto* line = FindLine(table);
    if (!line || line->data.QueuedClients.empty()) return;
    ClientActor* head = line->data.QueuedClients.front();
    const bool wanderer = IsWanderer(head);
    IBoxContainer* box = ReservedBox(head);
    // An ordinary client cannot register without a bay, so the line stays as it is.
    if (!wanderer && !box) return;

    head->InterruptIdle();
    // The head leaves before MoveClientsLine runs, so that the client behind it gets index 0 and
    // walks up to the desk.
    line->data.QueuedClients.erase(line->data.QueuedClients.begin());
    if (!wanderer) {
        // The bay is recorded before the state changes, because SetState raises StateChanged and
        // its listeners may read BoxId. OnBoxJobFinished also finds the client by this id.
        head->BoxId = box->BoxId();
        head->SetState(ClientState::WaitForCar);
        ClientRegistered.Raise(head);
    } else {
        head->SetState(ClientState::Wanderer);
    }
    if (auto* data = Tools::Services::Get<DataService>(); data && data->Core()) data->Core()->AdjustVisitors(1);
    HandleBehaviour(head);
    if (_registrationTableContainer) _registrationTableContainer->ClientServed(head);
    MoveClientsLine(table);
    SetNext(table);
}

void ClientsQueueSystem::HandleBehaviour(ClientActor* client) {
    if (_behaviourSystem) {
        _behaviourSystem->HandleBehaviour(client);
    } else if (const Engine::Transform* point = _location.DefaultClientPoint()) {
        client->Move(point->Position(), nullptr);
    }
}

void ClientsQueueSystem::MoveClientsLine(IRegistrationTable* table) {
    auto* line = FindLine(table);
    if (!line) return;
    // Copies: an arrival may run inside a Move and change the lists.
    const auto routing = line->data.RoutingClients;
    const auto queued = line->data.QueuedClients;
    const int q = static_cast<int>(queued.size());
    for (int i = 0; i < static_cast<int>(routing.size()); ++i) {
        ClientActor* client = routing[static_cast<std::size_t>(i)];
        // Walkers are placed behind those already standing: with 2 queued, the first walker heads
        // for index 2 and the second for index 3. They keep the arrival action that moves them
        // into the queued list.
        client->Move(QueuePlace(table, q + i), [this, client, table] { OnClientReachedTable(client, table); });
    }
    for (int i = 0; i < q; ++i) {
        ClientActor* client = queued[static_cast<std::size_t>(i)];
        client->InterruptIdle();
        // These clients are in the queued list already, so arriving only restarts their idle
        // timer. It is SetNext that calls a desk for a new head.
        client->Move(QueuePlace(table, i), [this, client] { StartIdleTimer(client); });
    }
}

// Looks through the desks in a circle, starting after the given one, and stops at the first that
// has a queued client. With 3 desks and the second just served, it looks at the third, then the
// first. A single desk is looked at once, itself.
void ClientsQueueSystem::SetNext(IRegistrationTable* table) {
    const auto tables = Tables();
    const auto at = std::find(tables.begin(), tables.end(), table);
    if (at == tables.end()) return;
    const int n = static_cast<int>(tables.size());
    const int a = static_cast<int>(at - tables.begin());
    for (int i = (a + 1) % n;; i = (i + 1) % n) {
        // With several desks the one that has just registered is not looked at again.
        if (n > 1 && i == a) return;
        IRegistrationTable* candidate = tables[static_cast<std::size_t>(i)];
        const auto* line = FindLine(candidate);
        if (line && !line->data.QueuedClients.empty()) {
            // Remembered even if no bay is free for its head, so that OnBoxPrepared can try this
            // desk first when one is ready.
            _nextRegistrationTable = candidate;
            IBoxContainer* box = GetAvailableBox();
            ClientActor* head = line->data.QueuedClients.front();
            if (IsWanderer(head)) {
                candidate->OnReached();
            } else if (box && IsBoxEmpty(box)) {
                Reserve(head, box);
                candidate->OnReached();
            }
            return;
        }
        if (n == 1) return;
    }
}

void ClientsQueueSystem::OnBoxPrepared(IBoxContainer* box) {
    if (IsAllAdminsBusy()) return;
    const auto tables = Tables();
    if (_nextRegistrationTable && _nextRegistrationTable->IsActive() && tables.size() == 1) return;
    // A remembered desk that is busy cannot take the bay now, so the first idle one takes its
    // place.
    if (!_nextRegistrationTable || _nextRegistrationTable->IsActive()) {
        const auto idle = std::find_if(tables.begin(), tables.end(), [](const IRegistrationTable* t) { return !t->IsActive(); });
        _nextRegistrationTable = idle == tables.end() ? nullptr : *idle;
    }
    auto* line = FindLine(_nextRegistrationTable);
    if (!line || line->data.QueuedClients.empty()) return;
    ClientActor* head = line->data.QueuedClients.front();
    if (!IsWanderer(head)) {
        // A head that already holds a bay has had its desk called, and a bay held by someone else
        // must not be given twice.
        if (ReservedBox(head) || !IsBoxEmpty(box)) return;
        Reserve(head, box);
    }
    _nextRegistrationTable->OnReached();
}

void ClientsQueueSystem::OnBoxJobFinished(IBoxContainer* box) {
    // BoxId is filled at registration, so clients who have merely reserved a bay and still stand
    // in line are not the ones meant here.
    const auto found = std::find_if(_activeClients.begin(), _activeClients.end(),
                                    [box](const ClientActor* c) { return c->BoxId == box->BoxId(); });
    if (found == _activeClients.end()) return;
    ClientActor* client = *found;
    ICarActor* car = box->Car();
    if (!car || !car->SpawnPoint()) return;
    const glm::vec3 target = car->SpawnPoint()->Position();
    // Entering this state is what allows the client to drop tips when it meets its bay on the way.
    auto start = [client] { client->SetState(ClientState::MoveToCar); };
    // The steps depend on their order: the bay is freed and OnClientLeft runs while the client
    // still belongs to this visit. After the release it is back in the pool, and only the car is
    // used.
    auto arrived = [this, client, car] {
        RemoveReservation(client);
        client->OnClientLeft();
        Brannock::ObjectPool::CorePool::Release(*client);
        car->OnClientReachedCar();
    };
    if (_behaviourSystem) {
        // The behaviour system receives both callbacks; without it the state changes right away
        // and the client walks directly.
        _behaviourSystem->RequestAgent(client, target, start, arrived);
    } else {
        start();
        client->Move(target, arrived);
    }
}

void ClientsQueueSystem::OnTableContainerUpgraded() {
    // Existing lines are kept with their clients, and only desks without a line get a new one.
    for (IRegistrationTable* table : Tables())
        if (!FindLine(table)) AddLine(table);
    UpdateMaxQueueSizeFromTables();
    for (const auto& line : _tablesData) {
        if (line->data.QueuedClients.empty()) continue;
        ClientActor* head = line->data.QueuedClients.front();
        // A head that is ready, either a wanderer or a holder of a bay, has its desk called again
        // after the upgrade. Other heads go on waiting for a bay.
        if (IsWanderer(head) || ReservedBox(head)) line->table->OnReached();
    }
}

void ClientsQueueSystem::OnRestRoomChanged() {
    if (!_roomsSystem) return;
    IAgentInteractable* area = _roomsSystem->ReceptionWanderArea();
    if (!area) return;
    // A copy, because handling a client may change the active list during the loop.
    const auto clients = _activeClients;
    for (ClientActor* client : clients) {
        if (!area->Contains(client)) continue;
        if (_behaviourSystem) _behaviourSystem->ForceRequestAgent(client);
        HandleBehaviour(client);
    }
}

// ---- slotting a client in ----

void ClientsQueueSystem::Apply(ClientActor* newClient, int queuePosition) {
    IRegistrationTable* table = FindTableWithMinClients();
    auto* line = FindLine(table);
    if (!line) return;
    table->Lock(true);
    if (!Contains(_activeClients, newClient)) _activeClients.push_back(newClient);

    auto& data = line->data;
    // Walking clients count as queued from now on.
    data.QueuedClients.insert(data.QueuedClients.end(), data.RoutingClients.begin(), data.RoutingClients.end());
    data.RoutingClients.clear();
    // Out-of-range places are pulled to the ends: in a line of 3, a position of 10 becomes 3,
    // behind everyone, and -1 becomes 0, the head.
    const auto position = static_cast<std::size_t>(std::clamp(queuePosition, 0, static_cast<int>(data.QueuedClients.size())));
    data.QueuedClients.insert(data.QueuedClients.begin() + static_cast<std::ptrdiff_t>(position), newClient);

    // A copy again, since an arrival that runs inside Move could change the line under the loop.
    const auto queued = data.QueuedClients;
    const glm::vec3 lookAt = table->ClientPoint()->Position() + glm::vec3(0, 0, 1);
    for (std::size_t i = 0; i < queued.size(); ++i) {
        ClientActor* client = queued[i];
        client->InterruptIdle();
        const bool inserted = i == position;
        client->Move(QueuePlace(table, static_cast<int>(i)), [this, client, table, inserted, lookAt] {
            if (inserted) table->Lock(false);
            StartIdleTimer(client);
            glm::vec3 facing = lookAt - client->GetTransform()->Position();
            // Without the height difference the client turns only around the vertical axis and
            // does not tilt. One standing exactly at the target has no direction to normalize and
            // keeps its rotation.
            facing.y = 0;
            if (glm::length(facing) < 1e-5f) return;
            const glm::vec3 euler = Engine::MathUtil::ToEuler(Engine::MathUtil::LookRotation(glm::normalize(facing)));
            auto tween = Engine::TransformTweens::Rotate(*client->GetTransform(), euler, Engine::Random::Range(0.275f, 0.5f));
            if (auto* tweens = World() ? World()->GetSystem<TweenSystem>() : nullptr) tweens->Add(tween);
        });
        if (IsWanderer(client)) continue;
        // Reservations move to the front of the line.
        for (std::size_t j = i + 1; j < queued.size(); ++j) {
            if (IBoxContainer* box = ReservedBox(queued[j])) {
                RemoveReservation(queued[j]);
                Reserve(client, box);
                break;
            }
        }
    }
}

}  // namespace Geartide
