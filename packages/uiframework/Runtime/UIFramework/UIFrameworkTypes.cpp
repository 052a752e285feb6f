#include "UIFramework/UIFrameworkTypes.h"

#include "Engine/TypeRegistry.h"
#include "Engine/UIPlatformTypes.h"
#include "UIFramework/Camera/UICamera.h"
#include "UIFramework/Control/BaseButton.h"
#include "UIFramework/Control/CheckBox.h"
#include "UIFramework/Element/Element.h"
#include "UIFramework/Element/TouchableElement.h"

namespace Brannock::UI {

void RegisterTypes() {
    Engine::RegisterUIPlatformTypes();
    ENGINE_REGISTER_COMPONENT(Brannock::UI::UICamera);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::Element);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::TouchableElement);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::BaseButton);
    ENGINE_REGISTER_COMPONENT(Brannock::UI::CheckBox);
}

}  // namespace Brannock::UI
