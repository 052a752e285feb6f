#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/Configs/LoadableConfig.h"
#include "Scripts/Configs/Vehicles/VehicleType.h"

namespace Geartide::Core::Configs::Vehicles {

// One temporary vehicle: its speed bonus in per cent and how long a ride lasts.
class VehicleConfig {
public:
    // The type's name.
    std::string Name;

    VehicleType Type() const { return _type; }
    float SpeedBonus() const { return _speedBonus; }
    int32_t Duration() const { return _duration; }
    bool IsEnabled() const { return _isEnabled; }
    bool IsUnlockedInitially() const { return _isUnlockedInitially; }
    void FromJson(const nlohmann::json& json);

private:
    VehicleType _type = VehicleType::None;
    float _speedBonus = 0;
    int32_t _duration = 0;
    bool _isEnabled = false;
    bool _isUnlockedInitially = false;
};

class VehiclesConfig : public Geartide::Configs::LoadableConfig {
public:
    void FromJson(const nlohmann::json& json) override;
    const std::vector<VehicleConfig>& Configs() const { return _vehicles; }
    // The first vehicle of the type, or none.
    const VehicleConfig* GetVehicle(VehicleType type) const;

private:
    std::vector<VehicleConfig> _vehicles;
};

}  // namespace Geartide::Core::Configs::Vehicles
