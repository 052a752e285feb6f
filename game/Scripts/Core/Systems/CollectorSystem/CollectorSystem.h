#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Scripts/Core/Character/ICollector.h"
#include "Scripts/Core/Systems/CollectorSystem/ICollectable.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Systems {

// Flies the pickups within reach to the collector, every frame of world time, and credits each
// when it lands. The first collector to arrive is the one; when any collector leaves, there is
// none.
class CollectorSystem : public Brannock::BaseSystem<ICollectable> {
public:
    static constexpr float Reach = 2.0f;

    // Once for every pickup whose flight starts.
    Engine::Event<> CollectStarted;

    ICollector* Collector() const { return _collector; }

    void AddActor(Brannock::IActor* actor) override;
    void RemoveActor(Brannock::IActor* actor) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

private:
    ICollector* _collector = nullptr;
    // Lets a landing after the system is gone find out.
    std::shared_ptr<CollectorSystem*> _self = std::make_shared<CollectorSystem*>(this);
};

}  // namespace Geartide::Core::Systems
