/*
 * Registers every component type listed here for the daily rewards popup in one call, shared UI
 * types first and the popup itself last.
 */
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardViews.h"
#include "Scripts/UI/Popup/DailyRewards/DailyRewardsPopup.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::DailyRewards {

void RegisterDailyRewardsPopupTypes() {
    // The shared types are registered through their own functions, so their lists are kept
    // elsewhere and not repeated here.
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyRewards::ResourceDailyRewardView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyRewards::VehicleDailyRewardView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyRewards::DailyRewardsSlotView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyRewards::GiftPointView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyRewards::DailyRewardBar);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyRewards::DailyProgressBarView);
    // The popup uses the UI flow's macro, unlike the views it is made of.
    UIFLOW_REGISTER_VIEW(Geartide::DailyRewardsPopup);
}

}  // namespace Geartide::UI::DailyRewards
