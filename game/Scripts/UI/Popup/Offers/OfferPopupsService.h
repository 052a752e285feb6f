#pragma once

#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Services/Service.h"

namespace Geartide::UI::Offers {

// Opens the offer popups for the in-world offers and answers with their results.
class OfferPopupsService : public Tools::Service, public Core::Offers::IOfferPopups {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses& progresses) override;

    Engine::Task<bool> OpenBucks(const Core::Offers::BucksOfferParam& param) override;
    Engine::Task<bool> OpenSpeedUp(const Core::Offers::VehicleOfferParam& param) override;
    Engine::Task<bool> OpenVipClient(const Core::Offers::VisitorOfferParam& param) override;
};

// The offer popups and their service, by their short names. Idempotent.
void RegisterOfferPopupTypes();

}  // namespace Geartide::UI::Offers
