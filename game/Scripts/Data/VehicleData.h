#pragma once

#include <vector>

#include "Scripts/Configs/Vehicles/VehicleType.h"
#include "Scripts/Data/Codec/Members.h"

namespace Geartide::Data {

// One owned temporary vehicle; a disabled one is kept but never offered.
struct VehicleDataModel {
    Geartide::VehicleType VehicleType = Geartide::VehicleType::None;
    bool IsEnable = false;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        return Members<VehicleDataModel>(Member(1, &VehicleDataModel::VehicleType), Member(2, &VehicleDataModel::IsEnable));
    }
};

// The temporary vehicles the player owns, in the order they were unlocked. An empty list is
// written as nothing, so it reads back as never filled.
struct VehicleData {
    std::vector<VehicleDataModel> EnabledVehicles;

    static constexpr auto SaveMembers() {
        using namespace Codec;
        return Members<VehicleData>(Member(1, &VehicleData::EnabledVehicles));
    }
};

}  // namespace Geartide::Data
