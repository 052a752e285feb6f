/*
 * Fills the constants from one JSON object, field by field, under keys that equal the member
 * names. A value that is not an object is refused with std::invalid_argument before any field has
 * changed.
 */
#include "Scripts/Configs/ConstantsConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonNumber.h"

namespace Geartide::Configs {

void ConstantsConfig::FromJson(const nlohmann::json& json) {
    using Engine::JsonNumber::Read;
    if (!json.is_object()) throw std::invalid_argument("expected an object of constants");
    // Here and below the field's present value goes in as the third argument and the result is
    // written back, so a repeated FromJson starts from the values already held, not from zero.
    _startingBucks = Read(json, "_startingBucks", _startingBucks);
    _startingGems = Read(json, "_startingGems", _startingGems);
    _startingExperienceTokens = Read(json, "_startingExperienceTokens", _startingExperienceTokens);
    _rewardMultiplier = Read(json, "_rewardMultiplier", _rewardMultiplier);
    _noThanksFlowDelay = Read(json, "_noThanksFlowDelay", _noThanksFlowDelay);
    _characterTransferAmount = Read(json, "_characterTransferAmount", _characterTransferAmount);
    _snacksForLoad = Read(json, "_snacksForLoad", _snacksForLoad);
    _customersPerLoad = Read(json, "_customersPerLoad", _customersPerLoad);
    _snackPrice = Read(json, "_snackPrice", _snackPrice);
    _loadingRate = Read(json, "_loadingRate", _loadingRate);
    _unloadingRate = Read(json, "_unloadingRate", _unloadingRate);
    _startingStones = Read(json, "_startingStones", _startingStones);
    // The nested reward parses itself. Without the key it stays as it was, while a key that holds
    // null still reaches its FromJson.
    if (auto it = json.find("_rewardPerClient"); it != json.end()) _rewardPerClient.FromJson(*it);
    _maxClientsReward = Read(json, "_maxClientsReward", _maxClientsReward);
    _cameraBlendTime = Read(json, "_cameraBlendTime", _cameraBlendTime);
}

}  // namespace Geartide::Configs
