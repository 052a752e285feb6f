#pragma once

#include "Scripts/Core/Markers/Repair/IPremiumRoomOffer.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Services/Service.h"

namespace Geartide::UI::Offers {

// Opens the offer popups for the in-world offers and the premium pads, and answers with their
// results.
class OfferPopupsService : public Tools::Service, public Core::Offers::IOfferPopups, public IPremiumRoomOffer {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    Engine::Task<bool> OpenBucks(const Core::Offers::BucksOfferParam& param) override;
    Engine::Task<bool> OpenSpeedUp(const Core::Offers::VehicleOfferParam& param) override;
    Engine::Task<bool> OpenVipClient(const Core::Offers::VisitorOfferParam& param) override;
    Engine::Task<bool> OpenPremiumRoom() override;
};

// The offer popups and their service, by their short names. Idempotent.
void RegisterOfferPopupTypes();

}  // namespace Geartide::UI::Offers
