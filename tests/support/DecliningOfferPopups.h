#pragma once

// The offer popups as a player who takes no offer answers them: each one declined at once, with
// nothing on screen. For runs that measure or play the station's work rather than its offers.

#include "Scripts/Core/Markers/Repair/IPremiumRoomOffer.h"
#include "Scripts/Core/Offers/IOfferPopups.h"
#include "Scripts/Services/Service.h"
#include "Scripts/Services/Services.h"
#include "Scripts/UI/Popup/Offers/OfferPopupsService.h"

namespace TestSupport {

class DecliningOfferPopups : public Geartide::Tools::Service,
                             public Geartide::Core::Offers::IOfferPopups,
                             public Geartide::IPremiumRoomOffer {
public:
    Engine::Task<void> OnRegistered(Brannock::Progresses&) override { co_return; }
    Engine::Task<bool> OpenBucks(const Geartide::Core::Offers::BucksOfferParam&) override { return Declined(); }
    Engine::Task<bool> OpenSpeedUp(const Geartide::Core::Offers::VehicleOfferParam&) override { return Declined(); }
    Engine::Task<bool> OpenVipClient(const Geartide::Core::Offers::VisitorOfferParam&) override { return Declined(); }
    Engine::Task<bool> OpenPremiumRoom() override { return Declined(); }

    // In place of the shipped popups' service, once the services have started.
    void Install() {
        using Geartide::Tools::Services;
        if (Services::IsServiceRegistered<Geartide::UI::Offers::OfferPopupsService>())
            Services::UnregisterService<Geartide::UI::Offers::OfferPopupsService>();
        Services::RegisterService(*this);
    }

    int declined = 0;

private:
    Engine::Task<bool> Declined() {
        ++declined;
        return Engine::Task<bool>::FromResult(false);
    }
};

}  // namespace TestSupport
