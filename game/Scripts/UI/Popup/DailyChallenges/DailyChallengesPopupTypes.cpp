/*
 * Registers the row, the bar and the popup under their type names. The UI flow and button types
 * are registered first; the popup itself goes through the view macro, the other two through the
 * component macro.
 */
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesPopup.h"
#include "Scripts/UI/Popup/DailyChallenges/DailyChallengesViews.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::DailyChallenges {

void RegisterDailyChallengesPopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyChallenges::TaskView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::DailyChallenges::DailyTasksProgressBar);
    UIFLOW_REGISTER_VIEW(Geartide::DailyChallengesPopup);
}

}  // namespace Geartide::UI::DailyChallenges
