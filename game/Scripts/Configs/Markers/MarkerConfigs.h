#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "EngineExtensions/Collections/SerializedDictionary.h"
#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Markers/MarkerRecords.h"

namespace Geartide::Core::Configs::Markers {

// The station's prices: purchase markers by id, decor tiers, the bays owned at first start, the
// rest rooms' rewards and the spring-part delivery.
class MarkerConfigs : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    const MarkerConfig* GetConfig(const std::string& id) const;
    // The zone of the first entry of that id; 0 when there is none.
    int32_t ZoneId(const std::string& markerId) const;
    // None past the end.
    const DecorTierConfig* GetTierConfig(int32_t tier) const;
    // The first entry of that room, else the first entry's reward (0 for an empty list).
    int32_t GetRestRoomRewardExp(const std::string& roomId) const;

    const std::vector<DecorTierConfig>& DecorTierConfigs() const { return _decorTierConfigs; }
    const std::vector<PurchasedBoxConfig>& PurchasedInitiallyBoxes() const { return _purchasedInitiallyBoxes; }
    const std::vector<GameResource>& CarSpringRewards() const { return _carSpringRewards; }
    // In per cent.
    float SpringChance() const { return _springChance; }

private:
    Brannock::SerializedDictionary<std::string, MarkerConfig> _markersConfig;
    std::vector<DecorTierConfig> _decorTierConfigs;
    std::vector<PurchasedBoxConfig> _purchasedInitiallyBoxes;
    std::vector<RestRoomReward> _restRoomRewards;
    std::vector<GameResource> _carSpringRewards;
    float _springChance = 0;
};

}  // namespace Geartide::Core::Configs::Markers
