/*
 * Registers the two reward views as engine components and the level-up popup as a UI flow view,
 * after running the registration functions of the UI flow and the buttons, so that one call covers
 * them all.
 */
#include "Scripts/UI/Popup/LevelUp/LevelUpPopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/LevelUp/CurrencyRewardView.h"
#include "Scripts/UI/Popup/LevelUp/LevelUpPopup.h"
#include "Scripts/UI/Popup/LevelUp/UnlockContentView.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::LevelUp {

void RegisterLevelUpPopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::LevelUp::CurrencyRewardView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::LevelUp::UnlockContentView);
    UIFLOW_REGISTER_VIEW(Geartide::LevelUpPopup);
}

}  // namespace Geartide::UI::LevelUp
