#pragma once

#include <map>
#include <memory>

#include <glm/vec3.hpp>

#include "Engine/Async/Task.h"
#include "Engine/Core/Event.h"
#include "Scripts/Core/Character/MainCharacterController.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferMarker.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferTarget.h"
#include "Scripts/Core/Offers/TimerData.h"
#include "World/BaseSystem.h"

namespace Geartide::Core::Offers {

// Places the in-world offer pickups: each at the free spot nearest the player when it enters,
// and again every RespawnTime seconds of world time while it is not busy (respawning, its popup
// open, or what it sold still running). A taken pickup stays hidden until its next respawn.
class DynamicOffersSystem
    : public Brannock::BaseSystem<DynamicOfferMarker, DynamicOfferTarget, MainCharacterController> {
public:
    // Two positions closer than this are one spot.
    static constexpr float SamePositionDistance = 1e-5f;

    DynamicOffersSystem();
    ~DynamicOffersSystem() override;

    using BaseSystem::OnActorAdded;
    using BaseSystem::OnActorRemoved;
    void OnActorAdded(DynamicOfferMarker* marker) override;
    void OnActorRemoved(DynamicOfferMarker* marker) override;
    void OnActorAdded(MainCharacterController* character) override;
    void OnActorRemoved(MainCharacterController* character) override;
    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

    // The first pickup in the world of that kind; null when there is none.
    DynamicOfferMarker* FindOffer(DynamicOfferMarker::DynamicOfferType type) const;
    // The free spot nearest the player, the earlier spot on a tie; the marker's own spot counts as
    // free. The world origin when none is free.
    glm::vec3 FindClosestPosition(const DynamicOfferMarker& marker) const;
    // Null for a pickup not in the world.
    const TimerData* Timer(const DynamicOfferMarker& marker) const;

private:
    struct Entry {
        TimerData timer;
        Engine::ScopedSubscription applied;
    };

    Engine::Task<void> Respawn(Engine::Ref<DynamicOfferMarker> marker);
    void OnApplied(DynamicOfferMarker* marker);

    std::map<DynamicOfferMarker*, Entry> _markers;
    MainCharacterController* _character = nullptr;
    std::shared_ptr<const void> _lifetime = std::make_shared<int>(0);
};

}  // namespace Geartide::Core::Offers
