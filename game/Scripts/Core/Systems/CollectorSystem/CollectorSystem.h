#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Character/ICollector.h"
#include "Scripts/Core/Systems/CollectorSystem/ICollectable.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems {

// Flies the pickups within reach to the collector, every frame of world time, and credits each
// when it lands. The first collector to arrive is the one; when any collector leaves, there is
// none.
//
// The pickups lying still are filed in cells of the ground a reach across, so that a frame looks
// only at the cells around the collector. A pickup is loose (looked at every frame) from when it
// comes until it reads the same place two frames running, and again from its flight on: one
// lying still is moved by nothing but its own flight.
class CollectorSystem : public Brannock::BaseSystem<ICollectable> {
public:
    static constexpr float Reach = 2.0f;

    // Once for every pickup whose flight starts.
    Engine::Event<> CollectStarted;

    ICollector* Collector() const { return _collector; }

    void AddActor(Brannock::IActor* actor) override;
    void RemoveActor(Brannock::IActor* actor) override;
    void OnActorAdded(ICollectable* collectable) override;
    void OnActorRemoved(ICollectable* collectable) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

private:
    struct Pickup {
        // When it came, so that those in reach fly in the order they came.
        std::uint64_t order = 0;
        // Where it was last seen while loose; where it lies while filed.
        glm::vec3 at{0, 0, 0};
        bool seen = false;
        bool filed = false;
        std::int64_t cell = 0;
    };
    std::int64_t CellOf(const glm::vec3& at) const;
    void File(ICollectable* collectable, Pickup& pickup);
    void Unfile(ICollectable* collectable, Pickup& pickup);
    void SettleLoose();

    ICollector* _collector = nullptr;
    std::unordered_map<ICollectable*, Pickup> _pickups;
    std::unordered_map<std::int64_t, std::vector<ICollectable*>> _cells;
    std::vector<ICollectable*> _loose;
    std::vector<ICollectable*> _inReach;
    std::uint64_t _arrivals = 0;
    // Lets a landing after the system is gone find out.
    std::shared_ptr<CollectorSystem*> _self = std::make_shared<CollectorSystem*>(this);
};

}  // namespace Geartide::Core::Systems
