#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "Engine/Scene/Transform.h"

namespace Geartide::Core::Systems {

void CollectorSystem::AddActor(Brannock::IActor* actor) {
    BaseSystem::AddActor(actor);
    if (auto* collector = dynamic_cast<ICollector*>(actor); collector && !_collector) _collector = collector;
}

void CollectorSystem::RemoveActor(Brannock::IActor* actor) {
    BaseSystem::RemoveActor(actor);
    if (dynamic_cast<ICollector*>(actor)) _collector = nullptr;
}

void CollectorSystem::OnActorAdded(ICollectable* collectable) {
    // Offered again while in the world, it keeps its place.
    const auto [pickup, fresh] = _pickups.try_emplace(collectable);
    if (!fresh) return;
    pickup->second.order = _arrivals++;
    _loose.push_back(collectable);
}

void CollectorSystem::OnActorRemoved(ICollectable* collectable) {
    auto found = _pickups.find(collectable);
    if (found == _pickups.end()) return;
    if (found->second.filed) {
        if (auto cell = _cells.find(found->second.cell); cell != _cells.end()) std::erase(cell->second, collectable);
    } else {
        std::erase(_loose, collectable);
    }
    _pickups.erase(found);
}

namespace {
// A little over a reach across, so that whatever lies within a reach of a point lies in the
// point's cell or a neighbour, however the divisions round.
constexpr float CellSize = CollectorSystem::Reach * 1.25f;

std::int64_t CellIndex(float v) {
    // Far beyond any station; keeps the numbers in range (and one that is not a number at 0).
    constexpr float Limit = 1 << 20;
    const float cell = std::floor(std::clamp(v / CellSize, -Limit, Limit));
    return cell == cell ? static_cast<std::int64_t>(cell) : 0;
}

std::int64_t CellKey(std::int64_t x, std::int64_t z) { return x * (std::int64_t{1} << 32) + z; }
}  // namespace

std::int64_t CollectorSystem::CellOf(const glm::vec3& at) const { return CellKey(CellIndex(at.x), CellIndex(at.z)); }

void CollectorSystem::File(ICollectable* collectable, Pickup& pickup) {
    pickup.filed = true;
    pickup.cell = CellOf(pickup.at);
    _cells[pickup.cell].push_back(collectable);
}

void CollectorSystem::Unfile(ICollectable* collectable, Pickup& pickup) {
    auto cell = _cells.find(pickup.cell);
    if (cell != _cells.end()) std::erase(cell->second, collectable);
    pickup.filed = false;
    pickup.seen = false;
    _loose.push_back(collectable);
}

void CollectorSystem::SettleLoose() {
    std::size_t kept = 0;
    for (ICollectable* collectable : _loose) {
        Pickup& pickup = _pickups[collectable];
        const glm::vec3 at = collectable->Position();
        if (!collectable->IsInProgress() && pickup.seen && at == pickup.at) {
            File(collectable, pickup);
            continue;
        }
        pickup.at = at;
        pickup.seen = true;
        _loose[kept++] = collectable;
    }
    _loose.resize(kept);
}

void CollectorSystem::ManualUpdate(float deltaTime) {
    BaseSystem::ManualUpdate(deltaTime);
    Engine::Transform* target = _collector ? _collector->Target() : nullptr;
    if (!target) return;
    const glm::vec3 at = target->Position();
    SettleLoose();
    _inReach.clear();
    auto consider = [&](ICollectable* collectable) {
        if (collectable->IsInProgress()) return;
        if (glm::distance(collectable->Position(), at) < Reach) _inReach.push_back(collectable);
    };
    for (ICollectable* collectable : _loose) consider(collectable);
    // Within a reach of the collector on the ground: the cell it stands in and those around it.
    const std::int64_t x = CellIndex(at.x);
    const std::int64_t z = CellIndex(at.z);
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
            auto cell = _cells.find(CellKey(x + dx, z + dz));
            if (cell != _cells.end())
                for (ICollectable* collectable : cell->second) consider(collectable);
        }
    std::sort(_inReach.begin(), _inReach.end(),
              [this](ICollectable* a, ICollectable* b) { return _pickups[a].order < _pickups[b].order; });
    for (ICollectable* collectable : _inReach) {
        // One raised or sent before may have taken it out of the world.
        if (!Actors1.Contains(collectable) || collectable->IsInProgress()) continue;
        CollectStarted.Raise();
        Engine::Tween flight = collectable->Send(target);
        // In flight it moves: loose again until it lies still.
        Pickup& pickup = _pickups[collectable];
        if (pickup.filed) Unfile(collectable, pickup);
        std::weak_ptr<CollectorSystem*> self = _self;
        flight.OnComplete([self, collectable] {
            // Only a pickup still in the world is credited.
            if (auto system = self.lock(); system && (*system)->Actors1.Contains(collectable)) collectable->Apply();
        });
    }
}

void CollectorSystem::Dispose() {
    _collector = nullptr;
    _pickups.clear();
    _cells.clear();
    _loose.clear();
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Systems
