/*
 * Parses timed offers and the view and badge tables that go with them, then serves lookups. Offers
 * are found by type in a list, views and badges by string key. A missing key is logged as an
 * error, whereas a missing offer type gives a silent null.
 */
#include "Scripts/Configs/DynamicOffers/DynamicOffersConfig.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Configs/ConfigTypes.h"

namespace Geartide::Core::Configs::DynamicOffers {

using Reading = Geartide::Configs::ConfigReading;

void DynamicOfferConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a timed offer");
    // Runs for each offer parsed, ahead of the read of _type, so it has to bear being repeated.
    Geartide::Configs::RegisterConfigTypes();
    Reading::Read(json, "_type", _type);
    Reading::Read(json, "_spawnTime", _spawnTime);
    Reading::Read(json, "_respawnTime", _respawnTime);
    Reading::Read(json, "_hasAds", _hasAds);
    Reading::Read(json, "_hasFreeAttempt", _hasFreeAttempt);
    Reading::Read(json, "_price", _price);
    Reading::Read(json, "_params", _params);
}

void DynamicOffersConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "the timed offers config");
    Reading::Read(json, "_offers", _offers);
    Reading::Read(json, "_offersViews", _offersViews);
    Reading::Read(json, "_offerBadges", _offerBadges);
}

const DynamicOfferConfig* DynamicOffersConfig::GetOffer(DynamicOfferType type) const {
    // List order decides between duplicates: with PetOffer, BucksOffer, BucksOffer, a search for
    // BucksOffer returns the second element. The pointer leads into _offers and is invalid once
    // that vector is refilled.
    for (const auto& offer : _offers) {
        if (offer.Type() == type) return &offer;
    }
    return nullptr;
}

const Engine::RemoteContent::AssetReference* DynamicOffersConfig::GetOfferView(const std::string& key) const {
    if (_offersViews.ContainsKey(key)) return &_offersViews.Item(key);
    Engine::Debug::LogError("Missing offer view for " + key);
    return nullptr;
}

std::shared_ptr<Engine::Sprite> DynamicOffersConfig::GetBadge(const std::string& key) const {
    if (_offerBadges.ContainsKey(key)) return _offerBadges.Item(key).Get();
    Engine::Debug::LogError("Missing badge for " + key);
    return nullptr;
}

}  // namespace Geartide::Core::Configs::DynamicOffers
