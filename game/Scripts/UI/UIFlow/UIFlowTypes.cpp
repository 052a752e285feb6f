#include "Scripts/UI/UIFlow/UIFlowTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Elements/Fade.h"
#include "Scripts/UI/Elements/LoadingTransition.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/MessageBox/BuiltInMessage.h"
#include "Scripts/UI/UIFlow/WindowsHolder.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/UIFrameworkTypes.h"

namespace Geartide {

void RegisterUIFlowTypes() {
    Brannock::UI::RegisterTypes();
    ENGINE_REGISTER_COMPONENT(Geartide::WindowsHolder);
    ENGINE_REGISTER_COMPONENT(Geartide::WindowsHolders);
    ENGINE_REGISTER_COMPONENT(Geartide::MultiText);
    ENGINE_REGISTER_COMPONENT(Geartide::Fade);
    ENGINE_REGISTER_COMPONENT(Geartide::LoadingTransition);
    UIFLOW_REGISTER_VIEW(Geartide::BuiltInMessage);
}

}  // namespace Geartide
