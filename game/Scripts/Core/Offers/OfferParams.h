#pragma once

#include <cstdint>

#include "Scripts/Configs/BucksOffers/BucksOffersConfig.h"
#include "Scripts/Configs/SkinViewId.h"
#include "Scripts/Configs/Vehicles/VehiclesConfig.h"
#include "Scripts/Configs/Visitors/VisitorsConfig.h"
#include "Scripts/Currency/GameResource.h"

namespace Geartide::Core::Offers {

// What an in-world offer's popup offers: the price, whether an advert may pay instead, and
// whether a free take is open.
struct BaseOfferParam {
    bool HasAds = false;
    bool HasFree = false;
    GameResource Price;
};

// A lump of bucks from the in-world cash case.
struct BucksOfferParam : BaseOfferParam {
    ::Geartide::Core::Configs::BucksOffers::BucksOfferType BucksOfferType =
        ::Geartide::Core::Configs::BucksOffers::BucksOfferType::None;
    int32_t Reward = 0;
};

// A temporary vehicle's ride.
struct VehicleOfferParam : BaseOfferParam {
    Configs::Vehicles::VehicleConfig VehicleConfig;
};

// A waiting VIP visitor's entry.
struct VisitorOfferParam : BaseOfferParam {
    Configs::Visitors::VisitorType VisitorType = Configs::Visitors::VisitorType::None;
    SkinViewId SkinId = SkinViewId::Undefined;
};

}  // namespace Geartide::Core::Offers
