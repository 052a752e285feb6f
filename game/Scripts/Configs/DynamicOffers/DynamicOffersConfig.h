#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/RemoteContent/AssetReference.h"
#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/ConfigReading.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::Core::Configs::DynamicOffers {

enum class DynamicOfferType : int32_t { None = 0, BucksOffer = 1, VehicleOffer = 2, PetOffer = 3 };

// A timed in-world offer: when it appears, what it costs, its named texts.
class DynamicOfferConfig {
public:
    DynamicOfferType Type() const { return _type; }
    float SpawnTime() const { return _spawnTime; }
    float RespawnTime() const { return _respawnTime; }
    bool HasAds() const { return _hasAds; }
    bool HasFreeAttempt() const { return _hasFreeAttempt; }
    const GameResource& Price() const { return _price; }
    const Brannock::SerializedDictionary<std::string, std::string>& Params() const { return _params; }
    void FromJson(const nlohmann::json& json);

private:
    DynamicOfferType _type = DynamicOfferType::None;
    float _spawnTime = 0;
    float _respawnTime = 0;
    bool _hasAds = false;
    bool _hasFreeAttempt = false;
    GameResource _price;
    Brannock::SerializedDictionary<std::string, std::string> _params;
};

class DynamicOffersConfig : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    const std::vector<DynamicOfferConfig>& Offers() const { return _offers; }
    // The first offer of the type, or none.
    const DynamicOfferConfig* GetOffer(DynamicOfferType type) const;
    // None with the error "Missing offer view for " + key.
    const Engine::RemoteContent::AssetReference* GetOfferView(const std::string& key) const;
    // None with the error "Missing badge for " + key.
    std::shared_ptr<Engine::Sprite> GetBadge(const std::string& key) const;

private:
    std::vector<DynamicOfferConfig> _offers;
    Brannock::SerializedDictionary<std::string, Engine::RemoteContent::AssetReference> _offersViews;
    Brannock::SerializedDictionary<std::string, Geartide::Configs::ConfigSprite> _offerBadges;
};

}  // namespace Geartide::Core::Configs::DynamicOffers
