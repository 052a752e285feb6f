#pragma once

#include <functional>
#include <vector>

#include "Scripts/Core/Systems/UpdateSystem/IFixedUpdate.h"
#include "Scripts/Core/Systems/UpdateSystem/ILateUpdate.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"
#include "World/BaseSystem.h"

namespace Geartide {

// Ticks on world time the actors that ask for it, then its listener lists. The actor lists keep
// arrival order and allow duplicates: an actor that arrives twice is called twice per tick.
class UpdateSystem : public Brannock::BaseSystem<IUpdate, IFixedUpdate, ILateUpdate> {
public:
    // Run after the actors of their tick, with the same delta.
    std::vector<std::function<void(float)>> UpdateListeners;
    std::vector<std::function<void(float)>> FixedUpdateListeners;
    std::vector<std::function<void(float)>> LateUpdateListeners;

    void OnActorAdded(IUpdate* actor) override;
    void OnActorRemoved(IUpdate* actor) override;
    void OnActorAdded(IFixedUpdate* actor) override;
    void OnActorRemoved(IFixedUpdate* actor) override;
    void OnActorAdded(ILateUpdate* actor) override;
    void OnActorRemoved(ILateUpdate* actor) override;

    void ManualUpdate(float deltaTime) override;
    void ManualFixedUpdate(float fixedDeltaTime) override;
    void ManualLateUpdate(float deltaTime) override;

    void Dispose() override;

    const std::vector<IUpdate*>& UpdateActors() const { return _updateActors; }
    const std::vector<IFixedUpdate*>& FixedUpdateActors() const { return _fixedUpdateActors; }
    const std::vector<ILateUpdate*>& LateUpdateActors() const { return _lateUpdateActors; }

private:
    std::vector<IUpdate*> _updateActors;
    std::vector<IFixedUpdate*> _fixedUpdateActors;
    std::vector<ILateUpdate*> _lateUpdateActors;
    // Storage reused by the frame snapshot, so that a frame allocates nothing.
    std::vector<IUpdate*> _snapshot;
};

}  // namespace Geartide
