/*
 * Registers the settings popup as a view once the UI flow and button types it builds on have been
 * registered.
 */
#include "Scripts/UI/Popup/Settings/SettingsPopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Buttons/ButtonTypes.h"
#include "Scripts/UI/Popup/Settings/SettingsPopup.h"
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

namespace Geartide::UI::Settings {

void RegisterSettingsPopupTypes() {
    RegisterUIFlowTypes();
    Buttons::RegisterButtonTypes();
    UIFLOW_REGISTER_VIEW(Geartide::SettingsPopup);
}

}  // namespace Geartide::UI::Settings
