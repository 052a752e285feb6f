/*
 * Registers the types of the window layer with the engine's type registry, so that they can be
 * found by name. One call also brings in the UI framework's types and the UI animations, which
 * have registration functions of their own. The window bases are registered by explicit names and
 * the components through a macro.
 */
#include "Scripts/UI/UIFlow/UIFlowTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Scripts/UI/Animations/UIAnimationTypes.h"
#include "Scripts/UI/Elements/Fade.h"
#include "Scripts/UI/Elements/FloatingMessage.h"
#include "Scripts/UI/Elements/LoadingTransition.h"
#include "Scripts/UI/Elements/LoadingView.h"
#include "Scripts/UI/Elements/MultiText.h"
#include "Scripts/UI/Elements/MultiTextWithGlare.h"
#include "Scripts/UI/Elements/PopupMessage.h"
#include "Scripts/UI/Elements/ProgressbarElement.h"
#include "Scripts/UI/UIFlow/BackManager.h"
#include "Scripts/UI/UIFlow/MessageBox.h"
#include "Scripts/UI/UIFlow/Page.h"
#include "Scripts/UI/UIFlow/Popup.h"
#include "Scripts/UI/UIFlow/WindowsHolder.h"
#include "Scripts/UI/UIFlow/WindowsHolders.h"
#include "UIFramework/UIFrameworkTypes.h"

namespace Geartide {

void RegisterUIFlowTypes() {
    Brannock::UI::RegisterTypes();
    RegisterUIAnimationTypes();
    // The default constructors of these three bases are protected, so they serve as bases and are
    // not created directly. Each gets a short name and one with its namespace, such as "Page" and
    // "Geartide.Page".
    Engine::TypeRegistry::RegisterName<Page>("Page", "Geartide.Page");
    Engine::TypeRegistry::RegisterName<Popup>("Popup", "Geartide.Popup");
    Engine::TypeRegistry::RegisterName<MessageBox>("MessageBox", "Geartide.MessageBox");
    // Components go through the macro, which takes just the type. WindowsHolder is the place of
    // one layer and WindowsHolders the set of three, so both lines are needed despite the similar
    // names.
    ENGINE_REGISTER_COMPONENT(Geartide::BackManager);
    ENGINE_REGISTER_COMPONENT(Geartide::WindowsHolder);
    ENGINE_REGISTER_COMPONENT(Geartide::WindowsHolders);
    ENGINE_REGISTER_COMPONENT(Geartide::MultiText);
    ENGINE_REGISTER_COMPONENT(Geartide::MultiTextWithGlare);
    ENGINE_REGISTER_COMPONENT(Geartide::Fade);
    ENGINE_REGISTER_COMPONENT(Geartide::ProgressbarElement);
    ENGINE_REGISTER_COMPONENT(Geartide::LoadingTransition);
    ENGINE_REGISTER_COMPONENT(Geartide::PopupMessage);
    ENGINE_REGISTER_COMPONENT(Geartide::FloatingMessage);
    ENGINE_REGISTER_COMPONENT(Geartide::LoadingView);
}

}  // namespace Geartide
