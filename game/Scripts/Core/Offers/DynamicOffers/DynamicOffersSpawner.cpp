/*
 * Decides when each kind of pickup enters the world. The constructor sorts the kinds: those whose
 * feature is ready get a countdown, and the rest wait for the unlock event. ManualUpdate runs the
 * countdowns and OnFeatureUnlocked answers the event; both end in Spawn, which hands the marker to
 * the world. Countdowns are kept by kind, not by marker, so two markers of one kind share one.
 */
#include "Scripts/Core/Offers/DynamicOffers/DynamicOffersSpawner.h"

#include <algorithm>

#include "Scripts/Configs/ConfigsService.h"
#include "Scripts/Services/Services.h"
#include "Scripts/Triggers/FeatureNames.h"
#include "Scripts/Triggers/IFeatureUnlocks.h"
#include "World/IWorld.h"

namespace Geartide::Core::Offers {

using Configs::DynamicOffers::DynamicOffersConfig;

DynamicOffersSpawner::DynamicOffersSpawner(std::vector<Engine::Ref<DynamicOfferMarker>> markers)
    : _markers(std::move(markers)) {
    auto* configs = Tools::Services::FindService<ConfigsService>();
    const auto offers = configs ? configs->Get<DynamicOffersConfig>() : nullptr;
    for (const auto& ref : _markers) {
        const DynamicOfferMarker* marker = ref.Get();
        if (!marker) continue;
        const std::string name = FeatureName(marker->Type());
        if (name.empty()) continue;
        // Recorded before the readiness check, so that a kind still locked can be found by its
        // feature's name when the unlock is raised.
        _features[marker->Type()] = name;
        if (!Triggers::IFeatureUnlocks::IsReady(name)) continue;
        const auto* offer = offers ? offers->GetOffer(marker->Type()) : nullptr;
        // Without a config for the kind the countdown has zero length.
        _spawns[marker->Type()] = TimerData{0, offer ? offer->SpawnTime() : 0};
    }
    if (auto* features = Triggers::IFeatureUnlocks::Find())
        _featureUnlocked = features->FeatureUnlocked().Subscribe([this](const std::string& name) { OnFeatureUnlocked(name); });
}

DynamicOffersSpawner::~DynamicOffersSpawner() = default;

std::string DynamicOffersSpawner::FeatureName(DynamicOfferType type) {
    switch (type) {
        case DynamicOfferType::BucksOffer: return Triggers::FeatureNames::BucksDynamicOffer;
        case DynamicOfferType::VehicleOffer: return Triggers::FeatureNames::VehiclesDynamicOffer;
        default: return {};
    }
}

void DynamicOffersSpawner::ManualUpdate(float deltaTime) {
    for (auto& [type, timer] : _spawns) {
        // Tested before time is added: a countdown that fills up in this update spawns in the next
        // one.
        if (timer.IsOver()) {
            _spawnsToRemove.push_back(type);
        } else {
            timer.CurrentTime += deltaTime;
        }
    }
    // Spawned after the walk: a spawn may not change the map under it.
    const std::vector<DynamicOfferType> due = std::move(_spawnsToRemove);
    // A moved-from vector has no guaranteed content, so it is emptied before the next update
    // appends to it.
    _spawnsToRemove.clear();
    for (DynamicOfferType type : due) {
        _spawns.erase(type);
        Spawn(type);
    }
}

void DynamicOffersSpawner::Spawn(DynamicOfferType type) {
    if (!World) return;
    auto it = std::find_if(_markers.begin(), _markers.end(), [type](const Engine::Ref<DynamicOfferMarker>& ref) {
        const DynamicOfferMarker* marker = ref.Get();
        return marker && marker->Type() == type;
    });
    // The first marker of the kind in list order is the one that comes; a kind whose markers are
    // all gone brings nothing.
    if (it == _markers.end()) return;
    World->AddActor(it->Get()).Forget();
}

void DynamicOffersSpawner::OnFeatureUnlocked(const std::string& name) {
    for (const auto& [type, feature] : _features) {
        if (feature != name) continue;
        // A countdown still pending for it would bring it a second time.
        _spawns.erase(type);
        Spawn(type);
    }
}

void DynamicOffersSpawner::Dispose() {
    _spawns.clear();
    _features.clear();
    // Dropping the subscription keeps a later unlock from reaching a disposed spawner.
    _featureUnlocked = Engine::ScopedSubscription();
    Actor::Dispose();
}

}  // namespace Geartide::Core::Offers
