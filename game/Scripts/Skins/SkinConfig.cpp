/*
 * Reads skin entries in two layers: the base part takes the identity, view and movement values,
 * and the derived part adds what only player skins have.
 */
#include "Scripts/Skins/SkinConfig.h"

#include "Scripts/Configs/ConfigReading.h"

namespace Geartide {

using Reading = Configs::ConfigReading;

void BaseSkinConfig::FromJson(const nlohmann::json& json) {
    Reading::ExpectObject(json, "a skin");
    Reading::Read(json, "_skinId", _skinId);
    Reading::Read(json, "_viewId", _viewId);
    Reading::Read(json, "_rotationSpeed", _rotationSpeed);
    Reading::Read(json, "_movementSpeedLerp", _movementSpeedLerp);
    Reading::Read(json, "_speedMultiplier", _speedMultiplier);
    Reading::Read(json, "_slowMultiplier", _slowMultiplier);
}

void SkinConfig::FromJson(const nlohmann::json& json) {
    // Must stay first: the base call also makes the object check, which this override does not
    // repeat.
    BaseSkinConfig::FromJson(json);
    Reading::Read(json, "_isEnabled", _isEnabled);
    Reading::Read(json, "_passiveIncome", _passiveIncome);
    Reading::Read(json, "_description", _description);
    Reading::Read(json, "_rarity", _rarity);
    Reading::Read(json, "_bonus", _bonus);
}

}  // namespace Geartide
