/*
 * Gathers in one call the registration of the types that the upgrade popup and its related windows
 * are built from. Parts placed inside a window are registered as components, while the windows
 * themselves are registered as views.
 */
#include "Scripts/UI/Popup/Upgrade/UpgradePopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/MessageBox/NewAbilityMessageBox.h"
#include "Scripts/UI/Popup/Upgrade/AbilitiesUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/AbilityLevelView.h"
#include "Scripts/UI/Popup/Upgrade/ExperienceTokensPurchasePopup.h"
#include "Scripts/UI/Popup/Upgrade/SkinInfoPart.h"
#include "Scripts/UI/Popup/Upgrade/SkinMaskHelper.h"
#include "Scripts/UI/Popup/Upgrade/SkinPreviewElement.h"
#include "Scripts/UI/Popup/Upgrade/SkinsUpgradeLayout.h"
#include "Scripts/UI/Popup/Upgrade/TabButtonElement.h"
#include "Scripts/UI/Popup/Upgrade/UpgradePopup.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::Upgrade {

// The UI flow and button types are registered first, ahead of the types of this popup. As this
// function may be called repeatedly, the two functions it calls must bear repetition too. A new
// component for these windows needs its own line here.
void RegisterUpgradePopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::TabButtonElement);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::AbilitiesUpgradeLayout);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::AbilityLevelView);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::SkinsUpgradeLayout);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::SkinPreviewElement);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::SkinMaskHelper);
    ENGINE_REGISTER_COMPONENT(Geartide::UI::Upgrade::SkinInfoPart);
    UIFLOW_REGISTER_VIEW(Geartide::UI::Upgrade::UpgradePopup);
    UIFLOW_REGISTER_VIEW(Geartide::UI::Upgrade::ExperienceTokensPurchasePopup);
    UIFLOW_REGISTER_VIEW(Geartide::NewAbilityMessageBox);
}

}  // namespace Geartide::UI::Upgrade
