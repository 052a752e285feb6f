#pragma once

#include <memory>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Staff/AssistantActor.h"
#include "Scripts/Core/Staff/AssistantMarkerContainer.h"
#include "World/BaseSystem.h"

namespace Geartide {

class SkinsConfig;
namespace Data {
class CoreDataManager;
}

// Hires and trains the staff: spawns the staff of every saved spot when the station starts,
// spawns or levels up staff as their spots' pads are bought, saves the result and celebrates it.
//
// A level bought while the spot's staff member is still on his way into the world is saved at
// once and applied when he arrives; his arrival never saves a lower level than the spot has.
class AssistantsSystem : public Brannock::BaseSystem<AssistantActor, AssistantMarkerContainer> {
public:
    static constexpr const char* UpgradeEffect = "CharacterUpgradeVfx";
    // Of the camera blend time: the new look comes in while the camera arrives.
    static constexpr float LookChangeDelayFactor = 0.66f;

    AssistantsSystem();
    ~AssistantsSystem() override;

    Engine::Event<> OnAssistantUpgraded;

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    void Setup(Brannock::World& world) override;
    void OnActorAdded(AssistantActor* assistant) override;
    void OnActorRemoved(AssistantActor* assistant) override;
    void OnActorAdded(AssistantMarkerContainer* container) override;
    void OnActorRemoved(AssistantMarkerContainer* container) override;
    void Dispose() override;

    // Takes a staff member of the spot's kind from the pool, starts him at the spot, dresses him
    // and awaits his arrival in the world.
    Engine::Task<AssistantActor*> SpawnAssistant(AssistantMarkerContainer& container, bool withCamera);
    // The registered staff member hired at the pad; null when none.
    AssistantActor* FindAssistant(const std::string& markerId) const;
    // In registration order.
    const std::vector<AssistantActor*>& Assistants() const { return _assistants; }

private:
    struct Spot {
        AssistantMarkerContainer* container;
        Engine::ScopedSubscription upgraded;
    };

    Engine::Task<void> OnAssistantMarkerUpgraded(Engine::Ref<AssistantMarkerContainer> container);
    // Saves the level and plays the hire or the training.
    void Celebrate(AssistantActor& assistant, const std::string& markerId, int level, bool hired);
    void QueueShot(AssistantActor& assistant);
    int SavedLevel(const std::string& markerId) const;

    Data::CoreDataManager* _coreDataManager = nullptr;
    std::shared_ptr<SkinsConfig> _skinsConfig;
    std::vector<AssistantActor*> _assistants;
    std::vector<Spot> _spots;
    // Ends the flows the system started when it goes.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Geartide
