#include "Scripts/Core/Systems/CollectorSystem/CollectorSystem.h"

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

void CollectorSystem::ManualUpdate(float deltaTime) {
    BaseSystem::ManualUpdate(deltaTime);
    Engine::Transform* target = _collector ? _collector->Target() : nullptr;
    if (!target) return;
    const glm::vec3 at = target->Position();
    for (ICollectable* collectable : Actors1) {
        if (collectable->IsInProgress()) continue;
        if (glm::distance(collectable->Position(), at) >= Reach) continue;
        CollectStarted.Raise();
        Engine::Tween flight = collectable->Send(target);
        std::weak_ptr<CollectorSystem*> self = _self;
        flight.OnComplete([self, collectable] {
            // Only a pickup still in the world is credited.
            if (auto system = self.lock(); system && (*system)->Actors1.Contains(collectable)) collectable->Apply();
        });
    }
}

void CollectorSystem::Dispose() {
    _collector = nullptr;
    BaseSystem::Dispose();
}

}  // namespace Geartide::Core::Systems
