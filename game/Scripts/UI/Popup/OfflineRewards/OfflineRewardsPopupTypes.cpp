/*
 * Registers the component and view class of this popup by name, after the UI flow and button
 * types. The header promises that repeating the call is harmless, so callers need not track
 * whether it has run.
 */
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardProgressBar.h"
#include "Scripts/UI/Popup/OfflineRewards/OfflineRewardsPopup.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::OfflineIncome {

void RegisterOfflineRewardsPopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::OfflineIncome::OfflineRewardProgressBar);
    UIFLOW_REGISTER_VIEW(Geartide::UI::OfflineIncome::OfflineRewardsPopup);
}

}  // namespace Geartide::UI::OfflineIncome
