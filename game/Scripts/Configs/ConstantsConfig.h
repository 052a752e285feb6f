/*
 * Keeps tuning numbers that FromJson takes from an asset's JSON and that const getters hand out.
 * There are no setters, so a getter called before FromJson returns the zero of the member's
 * initialiser. Two of the fields are each served under two getter names.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::Configs {

// The game's fixed tuning numbers.
class ConstantsConfig : public LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;

    int32_t StartingBucks() const { return _startingBucks; }
    int32_t StartingGems() const { return _startingGems; }
    int32_t StartingExperienceTokens() const { return _startingExperienceTokens; }
    int32_t RewardMultiplier() const { return _rewardMultiplier; }
    float NoThanksFlowDelay() const { return _noThanksFlowDelay; }
    int32_t CharacterTransferAmount() const { return _characterTransferAmount; }
    // Shares its field with CharacterTransferAmount: with _characterTransferAmount at 5 both
    // return 5, so changing that number reaches the callers of both.
    int32_t AmountTranferredProducts() const { return _characterTransferAmount; }
    int32_t SnacksForLoad() const { return _snacksForLoad; }
    // Returns _snacksForLoad just as SnacksForLoad does; no separate number is kept for a full
    // load.
    int32_t SnacksForFullLoad() const { return _snacksForLoad; }
    int32_t CustomersPerLoad() const { return _customersPerLoad; }
    int32_t SnackPrice() const { return _snackPrice; }
    float LoadingRate() const { return _loadingRate; }
    float UnloadingRate() const { return _unloadingRate; }
    int32_t StartingStones() const { return _startingStones; }
    // Refers to the member inside this config, so a caller that keeps the reference must keep the
    // config alive too.
    const GameResource& RewardPerClient() const { return _rewardPerClient; }
    int32_t MaxClientsReward() const { return _maxClientsReward; }
    float CameraBlendTime() const { return _cameraBlendTime; }
    // Fixed in the code, not read from the JSON, and static, so it needs no loaded config.
    static std::string BuildTarget() { return "Android"; }

private:
    int32_t _startingBucks = 0;
    int32_t _startingGems = 0;
    int32_t _startingExperienceTokens = 0;
    int32_t _rewardMultiplier = 0;
    float _noThanksFlowDelay = 0.0f;
    int32_t _characterTransferAmount = 0;
    int32_t _snacksForLoad = 0;
    int32_t _customersPerLoad = 0;
    int32_t _snackPrice = 0;
    float _loadingRate = 0.0f;
    float _unloadingRate = 0.0f;
    int32_t _startingStones = 0;
    GameResource _rewardPerClient;
    int32_t _maxClientsReward = 0;
    float _cameraBlendTime = 0.0f;
};

}  // namespace Geartide::Configs
