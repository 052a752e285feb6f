#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/Offers/DynamicOffers/DynamicOfferMarker.h"
#include "Scripts/Core/Offers/TimerData.h"
#include "Scripts/Core/Systems/UpdateSystem/IUpdate.h"
#include "World/Actor.h"

namespace Geartide::Core::Offers {

// Brings the location's offer pickups into the world: a pickup whose feature is ready when the
// spawner is made comes SpawnTime seconds of world time later, one whose feature unlocks during
// play at once. A kind without a feature (the pet offer) never comes.
class DynamicOffersSpawner : public Brannock::Actor, public IUpdate {
public:
    using DynamicOfferType = Configs::DynamicOffers::DynamicOfferType;

    explicit DynamicOffersSpawner(std::vector<Engine::Ref<DynamicOfferMarker>> markers);
    ~DynamicOffersSpawner() override;

    // The feature that brings a kind of pickup; empty for none.
    static std::string FeatureName(DynamicOfferType type);

    const std::vector<Engine::Ref<DynamicOfferMarker>>& Markers() const { return _markers; }
    // The countdowns still pending, by kind.
    const std::map<DynamicOfferType, TimerData>& Spawns() const { return _spawns; }

    void ManualUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void Spawn(DynamicOfferType type);
    void OnFeatureUnlocked(const std::string& name);

    std::map<DynamicOfferType, TimerData> _spawns;
    std::map<DynamicOfferType, std::string> _features;
    std::vector<DynamicOfferType> _spawnsToRemove;
    std::vector<Engine::Ref<DynamicOfferMarker>> _markers;
    Engine::ScopedSubscription _featureUnlocked;
};

}  // namespace Geartide::Core::Offers
