/*
 * Registers the two reward tiles as engine components and the two shop popups as UIFlow views,
 * after the flow and button types, so this one call makes all of them available by name.
 */
#include "Scripts/UI/Popup/Shop/ShopPopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/Shop/PackPopups.h"
#include "Scripts/UI/Popup/Shop/RewardViews.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::ShopPopups {

void RegisterShopPopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPopups::NoAdsRewardView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::ShopPopups::ShopRewardView);
    UIFLOW_REGISTER_VIEW(Geartide::UI::ShopPopups::NoAdsPopup);
    UIFLOW_REGISTER_VIEW(Geartide::UI::ShopPopups::PremiumPackPopup);
}

}  // namespace Geartide::UI::ShopPopups
