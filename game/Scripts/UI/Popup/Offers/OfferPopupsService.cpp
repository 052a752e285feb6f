/*
 * Turns a request to show an offer into an opened popup and a task that finishes with that popup's
 * yes-or-no answer. Offers with a parameter go through one shared template, while the premium room
 * offer takes none and opens its popup directly. The service keeps no state of its own, so
 * requests share nothing here. The views and the service are registered at the end.
 */
#include "Scripts/UI/Popup/Offers/OfferPopupsService.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Popup/Offers/OfferPopups.h"
#include "Scripts/UI/Popup/Offers/PremiumRoomPopup.h"
#include "Scripts/UI/UIFlow/PopupManager.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"

namespace Geartide::UI::Offers {

namespace {

// The context is a local of the coroutine, so it lives until the result arrives; param is used
// only before the wait.
template <class TPopup, class TParam>
Engine::Task<bool> OpenOffer(const TParam& param) {
    auto context = PopupManager::OpenWithResult<TPopup, TParam, bool>(param);
    co_return co_await context->WaitForResult();
}

}  // namespace

Engine::Task<void> OfferPopupsService::OnRegistered(Brannock::Progresses&) { co_return; }

Engine::Task<bool> OfferPopupsService::OpenBucks(const Core::Offers::BucksOfferParam& param) {
    return OpenOffer<BucksOfferPopup>(param);
}

Engine::Task<bool> OfferPopupsService::OpenSpeedUp(const Core::Offers::VehicleOfferParam& param) {
    return OpenOffer<SpeedUpPopup>(param);
}

Engine::Task<bool> OfferPopupsService::OpenVipClient(const Core::Offers::VisitorOfferParam& param) {
    return OpenOffer<VipClientPopup>(param);
}

Engine::Task<bool> OfferPopupsService::OpenPremiumRoom() {
    auto context = PopupManager::OpenWithResult<PremiumRoomPopup, bool>();
    co_return co_await context->WaitForResult();
}

// Each popup the service opens has its own view line here.
void RegisterOfferPopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    UIFLOW_REGISTER_VIEW(Geartide::UI::Offers::BucksOfferPopup);
    UIFLOW_REGISTER_VIEW(Geartide::UI::Offers::SpeedUpPopup);
    UIFLOW_REGISTER_VIEW(Geartide::UI::Offers::VipClientPopup);
    UIFLOW_REGISTER_VIEW(Geartide::UI::Offers::PremiumRoomPopup);
    Engine::TypeRegistry::Register<Tools::Service, OfferPopupsService>("OfferPopupsService",
                                                                      "Geartide.UI.Offers.OfferPopupsService");
}

}  // namespace Geartide::UI::Offers
