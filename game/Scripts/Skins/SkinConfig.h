#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Scripts/Configs/SkinRarity.h"
#include "Scripts/Configs/SkinViewId.h"
#include "Scripts/Core/Stats/BonusStatConfig.h"

namespace Geartide {

// A skin's view and the movement tuning that goes with it.
class BaseSkinConfig {
public:
    virtual ~BaseSkinConfig() = default;

    const std::string& SkinId() const { return _skinId; }
    SkinViewId ViewId() const { return _viewId; }
    float RotationSpeed() const { return _rotationSpeed; }
    float MovementSpeedLerp() const { return _movementSpeedLerp; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    float SlowMultiplier() const { return _slowMultiplier; }

    virtual void FromJson(const nlohmann::json& json);

private:
    std::string _skinId;
    SkinViewId _viewId = SkinViewId::Man_Main;
    float _rotationSpeed = 0;
    float _movementSpeedLerp = 0;
    float _speedMultiplier = 0;
    float _slowMultiplier = 0;
};

// A skin the player can wear, with what it gives while worn.
class SkinConfig : public BaseSkinConfig {
public:
    // Offered and preloaded.
    bool IsEnabled() const { return _isEnabled; }
    // Per cent: the income factor is 1 + PassiveIncome / 100 while the skin is worn.
    float PassiveIncome() const { return _passiveIncome; }
    const std::string& Description() const { return _description; }
    SkinRarity Rarity() const { return _rarity; }
    const BonusStatConfig& Bonus() const { return _bonus; }

    void FromJson(const nlohmann::json& json) override;

private:
    bool _isEnabled = false;
    float _passiveIncome = 0;
    std::string _description;
    SkinRarity _rarity = SkinRarity::Common;
    BonusStatConfig _bonus;
};

}  // namespace Geartide
